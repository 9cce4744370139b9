// The windows the start-up sequence shows: the agreement and the "Missing ini file" message.
#pragma once

#include "files/startup.h"

namespace norvane {

StartupHooks MakeStartupHooks();

}  // namespace norvane
