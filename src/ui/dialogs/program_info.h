// Who made the program and where to reach them.
#pragma once

namespace norvane {

inline constexpr char kProgramName[] = "Norvane";  // untranslated
inline constexpr int kVersionMajor = NORVANE_VERSION_MAJOR;
inline constexpr int kVersionMinor = NORVANE_VERSION_MINOR;
inline constexpr char kContactAddress[] = "norvane@norvane.example.org";  // untranslated
inline constexpr char kWebAddress[] = "https://norvane.example.org/";     // untranslated

}  // namespace norvane
