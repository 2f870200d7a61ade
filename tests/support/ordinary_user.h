#pragma once

namespace tumblot::test {

// Root reads and writes whatever the permission bits say, so a permission case run as
// root (as CI runs the tests) would prove nothing. When this process is root, runs the
// current test again in a child as the ordinary user nobody (setpriv), reports a failure
// of the child as a failure here, and answers true: the caller then returns at once.
// Answers false when the process is an ordinary user already: the caller runs the case.
bool RanAsOrdinaryUser();

}  // namespace tumblot::test
