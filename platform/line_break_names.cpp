// SPDX-License-Identifier: MIT
#include "platform/line_break_names.h"

namespace tumblot {
namespace {

// One flag for the whole process: a setting holds until the next call changes it.
bool g_admitted = false;

}  // namespace

void AdmitLineBreakNames(bool admit) { g_admitted = admit; }

bool LineBreakNamesAdmitted() { return g_admitted; }

}  // namespace tumblot
