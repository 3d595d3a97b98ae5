#pragma once
// This machine's facts as the desktop reports them through the device services: the
// package from the build, the operating system, the machine, locale and time zone, the
// window's screen, processor cores and the data folder's storage.
#include <cstdint>
#include <string>

namespace engine::device_facts {

std::string PackageName();   // the build's package name, "dropstep.game" unless configured
std::string VersionCode();   // the build's version code, a decimal number
std::string VersionName();   // the build's version, "1.0.0"
std::string OsVersion();     // "Debian GNU/Linux 12 (bookworm), Linux 6.1.0-18-amd64"
std::string MachineModel();  // the firmware's product name, else the processor architecture
// The language and region of the user's locale ("en_GB"), "C" when none is set.
std::string Locale();
std::string TimeZoneId();            // the engine's local zone
std::string TimeZoneAbbreviation();  // "CET", "GMT"
std::int64_t ScreenWidth();          // pixels of the game's screen
std::int64_t ScreenHeight();
std::string ScreenDensity();  // the display's dots per inch over 160, one decimal
std::int64_t CpuCores();
// Bytes of the file system that holds the data folder: its size and what is free.
std::int64_t StorageSize();
std::int64_t AvailableStorage();

}  // namespace engine::device_facts
