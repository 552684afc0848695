# The font sets the window's layout is tested on, as machines have them:
#   dejavu      a bare system: fonts-dejavu-core alone
#   liberation  a desktop: DejaVu, and Liberation Sans as the sans-serif face
#   urw         DejaVu and the URW base 35 faces (Arial is Nimbus Sans there)
# Each is a fonts.conf of its own in the build tree that reads only the named
# system font folders, with the system's own rules (/etc/fonts/conf.d), so a
# test sees that set whatever else is installed: FONTCONFIG_FILE=
# ${BT_FONTCONFIG_<set>}. The Debian packages are in ./do's TEST_PACKAGES; a
# set whose folders are missing is left out of BT_FONT_SETS, and its test
# fontsets.<set> fails saying what to install.
set(_font_sets dejavu liberation urw)
set(BT_FONT_SETS "")

set(_dejavu /usr/share/fonts/truetype/dejavu)
# fonts-dejavu-extra puts its faces (condensed, oblique, light) into the same
# folder: only those of fonts-dejavu-core count.
set(_dejavu_core DejaVuSans.ttf DejaVuSans-Bold.ttf DejaVuSansMono.ttf DejaVuSansMono-Bold.ttf
                 DejaVuSerif.ttf DejaVuSerif-Bold.ttf)
set(_font_set_dejavu_dirs ${_dejavu})
set(_font_set_dejavu_packages fonts-dejavu-core)
set(_font_set_liberation_dirs ${_dejavu} /usr/share/fonts/truetype/liberation2)
set(_font_set_liberation_packages fonts-dejavu-core fonts-liberation2)
set(_font_set_liberation_sans "Liberation Sans")
set(_font_set_urw_dirs ${_dejavu} /usr/share/fonts/opentype/urw-base35
                       /usr/share/fonts/type1/urw-base35)
set(_font_set_urw_packages fonts-dejavu-core fonts-urw-base35)

foreach(set IN LISTS _font_sets)
  set(body "")
  set(missing "")
  foreach(path IN LISTS _font_set_${set}_dirs ITEMS ${_dejavu}/DejaVuSans.ttf)
    if(NOT EXISTS ${path})
      string(APPEND missing " ${path}")
    endif()
  endforeach()
  foreach(dir IN LISTS _font_set_${set}_dirs)
    string(APPEND body "  <dir>${dir}</dir>\n")
  endforeach()
  if(missing)
    string(REPLACE ";" " " packages "${_font_set_${set}_packages}")
    set(why "the font set ${set} needs${missing}: install ${packages} (./do test does)")
    message(WARNING "Layout tests: ${why}")
    add_test(NAME fontsets.${set} COMMAND sh -c "echo '${why}' >&2; exit 1")
    continue()
  endif()
  list(APPEND BT_FONT_SETS ${set})
  string(APPEND body "  <selectfont>\n    <rejectfont><glob>${_dejavu}/*</glob></rejectfont>\n"
                     "    <acceptfont>\n")
  foreach(file IN LISTS _dejavu_core)
    string(APPEND body "      <glob>${_dejavu}/${file}</glob>\n")
  endforeach()
  string(APPEND body "    </acceptfont>\n  </selectfont>\n"
                     "  <cachedir prefix=\"xdg\">fontconfig</cachedir>\n"
                     "  <include ignore_missing=\"yes\">/etc/fonts/conf.d</include>\n")
  if(DEFINED _font_set_${set}_sans)
    string(APPEND body
      "  <match target=\"pattern\">\n"
      "    <test name=\"family\"><string>sans-serif</string></test>\n"
      "    <edit name=\"family\" mode=\"prepend\" binding=\"strong\">"
      "<string>${_font_set_${set}_sans}</string></edit>\n"
      "  </match>\n")
  endif()
  set(BT_FONTCONFIG_${set} ${CMAKE_BINARY_DIR}/fontsets/${set}/fonts.conf)
  file(CONFIGURE OUTPUT ${BT_FONTCONFIG_${set}} CONTENT
"<?xml version=\"1.0\"?>
<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">
<!-- Made by the build: the font set '${set}' of the layout tests. -->
<fontconfig>
${body}</fontconfig>
" @ONLY)
endforeach()
