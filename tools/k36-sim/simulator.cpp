// The simulator's event loop on the pseudo-terminal master.
#include "k36-sim/simulator.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace k36::sim {
namespace {

using Clock = BytePacer::Clock;

// A telegram that stops coming in for this long was given up by the program.
constexpr Clock::duration kTelegramIdleLimit = std::chrono::seconds(2);
constexpr std::size_t kReadChunk = 4096;

timespec asTimespec(Clock::duration duration) {
  const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(duration);
  const auto nanoseconds = std::chrono::duration_cast<std::chrono::nanoseconds>(duration - seconds);
  return timespec{static_cast<time_t>(seconds.count()), static_cast<long>(nanoseconds.count())};
}

}  // namespace

Simulator::Simulator(SimOptions options, DeviceProtocol::Listener listener)
    : m_options(options),
      m_listener(std::move(listener)),
      m_protocol(std::move(options), [this](SimEvent event, const TelegramCheck* telegram) {
        onEvent(event, telegram);
      }) {
  int stopPipe[2];
  if (::pipe2(stopPipe, O_NONBLOCK | O_CLOEXEC) == 0) {
    m_stopRead = platform::UniqueFd(stopPipe[0]);
    m_stopWrite = platform::UniqueFd(stopPipe[1]);
  } else {
    m_error = std::string("Cannot create the stop pipe: ") + std::strerror(errno);
  }
  if (!m_pty.isOpen()) m_error = m_pty.error();
}

void Simulator::requestStop() const {
  const char stop = 1;
  static_cast<void>(::write(m_stopWrite.get(), &stop, 1));
}

void Simulator::run() {
  while (ready()) {
    const Clock::time_point now = Clock::now();
    if (m_protocol.inTelegram() && now - m_lastInput >= kTelegramIdleLimit) {
      m_protocol.abandonTelegram();
    }
    const bool takeInput = !m_options.pace || m_inPacer.ready(now);
    const bool giveOutput = !m_pending.empty() && (!m_options.pace || m_outPacer.ready(now));
    if (m_pending.empty() && m_outPacer.ready(now)) m_outputIdle = true;
    const short masterEvents =
        static_cast<short>((takeInput ? POLLIN : 0) | (giveOutput ? POLLOUT : 0));
    pollfd watched[2] = {{m_stopRead.get(), POLLIN, 0}, {m_pty.masterFd(), masterEvents, 0}};
    // The first look for a due byte does not wait: a byte already there keeps
    // its place in the run; none there means the line has gone idle.
    const bool firstLook = m_options.pace && takeInput && !m_inputIdle;
    const Clock::duration limit = firstLook ? Clock::duration::zero() : sleepLimit(now);
    const timespec timeout = asTimespec(limit);
    const int woken =
        ::ppoll(watched, 2, limit == Clock::duration::max() ? nullptr : &timeout, nullptr);
    if (woken < 0 && errno != EINTR) {
      m_error = std::string("Waiting on the pseudo-terminal failed: ") + std::strerror(errno);
      return;
    }
    if (firstLook && woken >= 0 && !(watched[1].revents & POLLIN)) m_inputIdle = true;
    if (woken <= 0) continue;
    if (watched[0].revents != 0) return;
    if ((watched[1].revents & POLLIN) && !serveInput()) return;
    if (watched[1].revents & POLLOUT) serveOutput();
  }
}

Clock::duration Simulator::sleepLimit(Clock::time_point now) const {
  Clock::duration limit = Clock::duration::max();
  if (m_options.pace && !m_inPacer.ready(now)) limit = std::min(limit, m_inPacer.wait(now));
  if (m_options.pace && !m_pending.empty() && !m_outPacer.ready(now)) {
    limit = std::min(limit, m_outPacer.wait(now));
  }
  if (m_protocol.inTelegram()) {
    limit =
        std::min(limit, std::max(Clock::duration::zero(), m_lastInput + kTelegramIdleLimit - now));
  }
  return limit;
}

bool Simulator::serveInput() {
  std::uint8_t buffer[kReadChunk + 1];
  // Paced: one byte a time (after the packet-mode status byte).
  const std::size_t wanted = m_options.pace ? 2 : sizeof buffer;
  const ssize_t got = ::read(m_pty.masterFd(), buffer, wanted);
  // EAGAIN or EINTR: nothing after all. EIO would mean no slave is open, the
  // program having let go; the pair's own slave keeps that from happening.
  if (got <= 0) return true;
  if (buffer[0] != TIOCPKT_DATA) {
    takeStatus(buffer[0]);
    return true;
  }
  const Clock::time_point now = Clock::now();
  for (ssize_t i = 1; i < got; ++i) {
    m_lastInput = now;
    if (m_options.pace) m_inPacer.moved(now, !m_inputIdle);
    m_inputIdle = false;
    if (!m_protocol.receive(buffer[i], m_pending)) {
      m_pty.hangUp();
      onEvent(SimEvent::HungUp, nullptr);
      return false;
    }
  }
  return true;
}

void Simulator::takeStatus(std::uint8_t status) {
  // The program has just switched Xon/Xoff on: a stamp that holds the line
  // says so at once, before the program's first byte goes out.
  if ((status & TIOCPKT_DOSTOP) && m_options.xoffHeld) {
    m_pending.insert(m_pending.begin(), platform::kXoff);
  }
  if (status & TIOCPKT_STOP) onEvent(SimEvent::OutputHeld, nullptr);
}

void Simulator::serveOutput() {
  const std::size_t count = m_options.pace ? 1 : m_pending.size();
  const ssize_t put = ::write(m_pty.masterFd(), m_pending.data(), count);
  if (put <= 0) return;
  m_pending.erase(m_pending.begin(), m_pending.begin() + put);
  if (m_options.pace) m_outPacer.moved(Clock::now(), !m_outputIdle);
  m_outputIdle = false;
}

void Simulator::onEvent(SimEvent event, const TelegramCheck* telegram) {
  m_report.record(event, telegram);
  if (m_listener) m_listener(event, telegram);
}

}  // namespace k36::sim
