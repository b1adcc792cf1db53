// Window-manager and message-queue stand-in declarations.
#pragma once

#include "win/base.h"
