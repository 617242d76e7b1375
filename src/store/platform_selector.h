#pragma once

#include "engine/base/enum.h"

namespace bw {

class Platform;

BW_ENUM(StoreKind, Desktop, Android, iOS)

// Starts the platform of one store over its service, for the rest of the run. The services are the local
// ones: a build that is to talk to a real store puts its own in their place here.
Platform& SelectPlatform(StoreKind kind);

}  // namespace bw
