# bt_add_fuzz(<name> SOURCES <files> [LIBS <targets>] [INCLUDES <dirs>] CORPUS <dir>)
# Always builds <name>_replay, which runs every corpus file through the target
# and is registered with ctest; with BT_FUZZ (clang) also builds the libFuzzer
# binary <name>.
function(bt_add_fuzz name)
  cmake_parse_arguments(F "" "CORPUS" "SOURCES;LIBS;INCLUDES" ${ARGN})
  add_executable(${name}_replay ${F_SOURCES} ${PROJECT_SOURCE_DIR}/fuzz/replay_main.cpp)
  target_link_libraries(${name}_replay PRIVATE ${F_LIBS})
  target_include_directories(${name}_replay PRIVATE ${F_INCLUDES})
  add_test(NAME fuzz_replay.${name} COMMAND ${name}_replay ${F_CORPUS})
  if(BT_FUZZ)
    add_executable(${name} ${F_SOURCES})
    # The whole tree is compiled with the coverage hooks (CMakeLists.txt);
    # here only libFuzzer's main is added.
    target_link_options(${name} PRIVATE -fsanitize=fuzzer)
    # The harness's own comparisons (its invariant checks, byte by byte) teach
    # the fuzzer nothing and cost a hook each; the code under test keeps them.
    foreach(src ${F_SOURCES})
      if(src MATCHES "/fuzz_[^/]*\\.cpp$")
        set_source_files_properties(${src} PROPERTIES COMPILE_OPTIONS
                                    -fno-sanitize-coverage=trace-cmp)
      endif()
    endforeach()
    target_link_libraries(${name} PRIVATE ${F_LIBS})
    target_include_directories(${name} PRIVATE ${F_INCLUDES})
  endif()
endfunction()
