// SPDX-License-Identifier: MIT
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <initializer_list>

#include "platform/termination_requests.h"

namespace tumblot {
namespace {

// The self-pipe: the handler may only make async-signal-safe calls, so it writes a byte
// that the event loop sees.
int requestPipe[2] = {-1, -1};

void OnTerminationSignal(int) {
    int savedErrno = errno;
    const char request = 1;
    // A full pipe already holds a request.
    [[maybe_unused]] ssize_t written = ::write(requestPipe[1], &request, 1);
    errno = savedErrno;
}

}  // namespace

int WatchTerminationRequests() {
    if (requestPipe[0] >= 0) return requestPipe[0];
    if (::pipe2(requestPipe, O_CLOEXEC | O_NONBLOCK) != 0) return -1;
    struct sigaction action {};
    action.sa_handler = OnTerminationSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) ::sigaction(signal, &action, nullptr);
    return requestPipe[0];
}

void TakeTerminationRequests() {
    char requests[64];
    while (::read(requestPipe[0], requests, sizeof requests) > 0) {
    }
}

}  // namespace tumblot
