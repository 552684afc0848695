#pragma once
// The program's fixed file names. Both files live in the current working
// directory on purpose: an installer runs the tool from a folder per site, and
// the settings and traffic log of that site stay together with it.

// The program's base name, shared by the settings file and the traffic log.
inline constexpr char BaseName[] = "BelanorTunerEU";
// The traffic log: a bare file name, so it is looked up in the working directory.
inline constexpr char LogPath[] = "BelanorTunerEU.log";
// The settings file, explicitly relative to the working directory.
inline constexpr char IniPath[] = "./BelanorTunerEU.ini";
