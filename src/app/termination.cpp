/*
 * Carries a termination signal out of the handler and into the Qt event loop, by way of a socket
 * pair whose reading end wakes a notifier that closes the windows.
 */
#include "app/termination.h"

#include <sys/socket.h>
#include <unistd.h>

#include <QApplication>
#include <QSocketNotifier>
#include <csignal>

namespace norvane {
namespace {

int wake_fds[2] = {-1, -1};  // the handler writes into [0], the event loop reads [1]

// Only async-signal-safe calls here: one byte into the socket.
void OnSignal(int) {
  const char byte = 1;
  [[maybe_unused]] const ssize_t written = ::write(wake_fds[0], &byte, 1);
}

}  // namespace

bool CloseWindowsOnTermination(QObject* owner) {
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, wake_fds) != 0) return false;
  auto* notifier = new QSocketNotifier(wake_fds[1], QSocketNotifier::Read, owner);
  QObject::connect(notifier, &QSocketNotifier::activated, owner, [] {
    char bytes[16];
    // Drains the socket, since the notifier keeps firing while bytes remain; signals that arrive
    // close together can share one close.
    [[maybe_unused]] const ssize_t read = ::read(wake_fds[1], bytes, sizeof bytes);
    QApplication::closeAllWindows();
  });
  struct sigaction action = {};
  action.sa_handler = OnSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  bool routed = true;
  for (const int signal : {SIGTERM, SIGHUP, SIGINT}) {
    // sigaction stands left of && so that one failure does not skip the remaining signals.
    routed = ::sigaction(signal, &action, nullptr) == 0 && routed;
  }
  return routed;
}

}  // namespace norvane
