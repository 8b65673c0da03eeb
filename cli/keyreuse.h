// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// What two shares 2 of one key give away, said wherever the command finds
// them together: " Whoever has both reads ...", with its leading space.
QString keyReuseLeak();
