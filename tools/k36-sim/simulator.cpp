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

// What the control pipe carries.
constexpr char kStopRequest = 1;
constexpr char kCatchUpRequest = 2;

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
  static_cast<void>(::write(m_stopWrite.get(), &kStopRequest, 1));
}

void Simulator::requestCatchUp() const {
  static_cast<void>(::write(m_stopWrite.get(), &kCatchUpRequest, 1));
}

void Simulator::run() {
  serve();
  m_report.recordEnd();
}

void Simulator::serve() {
  while (ready()) {
    const Clock::time_point now = Clock::now();
    if (m_protocol.inTelegram() && now - m_lastInput >= kTelegramIdleLimit) {
      m_protocol.abandonTelegram();
    }
    serveStorm(now);
    const bool takeInput = !m_options.pace || m_inPacer.ready(now);
    const bool giveOutput =
        !m_pending.empty() && answerDue(now) && (!m_options.pace || m_outPacer.ready(now));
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
    if (watched[0].revents != 0 && !serveControl()) return;
    if (!ready()) return;
    if ((watched[1].revents & POLLIN) && !serveInput()) return;
    if (watched[1].revents & POLLOUT) serveOutput();
  }
}

// False when a stop was asked for.
bool Simulator::serveControl() {
  char requests[64];
  const ssize_t got = ::read(m_stopRead.get(), requests, sizeof requests);
  bool catchUpWanted = false;
  for (ssize_t i = 0; i < got; ++i) {
    if (requests[i] == kStopRequest) return false;
    catchUpWanted = catchUpWanted || requests[i] == kCatchUpRequest;
  }
  if (catchUpWanted) catchUp();
  return true;
}

// A read on the master that finds nothing first waits for the kernel to
// hand over what the program has written, so reading until there is nothing
// left takes every byte written before the request.
void Simulator::catchUp() {
  Input input = Input::Taken;
  while (input == Input::Taken) input = readInput(kReadChunk + 1);
  if (input == Input::HungUp) return;
  m_report.recordCatchUp();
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
  if (!m_pending.empty() && !answerDue(now)) limit = std::min(limit, m_answerDue - now);
  if (m_stormPulsesLeft > 0)
    limit = std::min(limit, std::max(Clock::duration::zero(), m_stormNext - now));
  return limit;
}

bool Simulator::serveInput() {
  // Paced: one byte a time (after the packet-mode status byte).
  return readInput(m_options.pace ? 2 : kReadChunk + 1) != Input::HungUp;
}

Simulator::Input Simulator::readInput(std::size_t wanted) {
  std::uint8_t buffer[kReadChunk + 1];
  const ssize_t got = ::read(m_pty.masterFd(), buffer, std::min(wanted, sizeof buffer));
  // EAGAIN: nothing there. EIO would mean no slave is open, the program
  // having let go; the pair's own slave keeps that from happening.
  if (got < 0 && errno == EINTR) return Input::Taken;
  if (got <= 0) return Input::Empty;
  if (buffer[0] != TIOCPKT_DATA) {
    takeStatus(buffer[0]);
    return Input::Taken;
  }
  const Clock::time_point now = Clock::now();
  m_received += static_cast<std::size_t>(got - 1);
  if (m_options.xoffStorm > 0 && !m_stormStarted && m_received >= m_options.stormFrom) {
    m_stormStarted = true;
    m_stormPulsesLeft = m_options.xoffStorm;
    m_stormNext = now;
  }
  m_report.recordReceived(static_cast<std::size_t>(got - 1));
  for (ssize_t i = 1; i < got; ++i) {
    m_lastInput = now;
    if (m_options.pace) m_inPacer.moved(now, !m_inputIdle);
    m_inputIdle = false;
    if (!m_protocol.receive(buffer[i], m_pending)) {
      hangUp();
      return Input::HungUp;
    }
  }
  return Input::Taken;
}

// What the stamp said before the line went dead goes out first, as far as
// the line takes it at once.
void Simulator::hangUp() {
  if (!m_pending.empty())
    static_cast<void>(::write(m_pty.masterFd(), m_pending.data(), m_pending.size()));
  m_pending.clear();
  m_pty.hangUp();
  onEvent(SimEvent::HungUp, nullptr);
}

// One flow-control byte when it is due, ahead of any answer: Xoff, then Xon
// a hold later, then the next Xoff as long after.
void Simulator::serveStorm(Clock::time_point now) {
  if (m_stormPulsesLeft == 0 || now < m_stormNext) return;
  const std::uint8_t flow = m_stormHolding ? platform::kXon : platform::kXoff;
  if (::write(m_pty.masterFd(), &flow, 1) != 1) return;
  m_stormHolding = !m_stormHolding;
  m_stormNext = now + m_options.stormHold;
  if (m_stormHolding) return;
  --m_stormPulsesLeft;
  m_report.recordStormPulse();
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
  std::chrono::milliseconds delay{0};
  if (event == SimEvent::Identification) delay = m_options.slowIdentification;
  if (event == SimEvent::Bootware) delay = m_options.slowBootware;
  if (event == SimEvent::Preparation) delay = m_options.slowPreparation;
  if (delay.count() > 0) m_answerDue = Clock::now() + delay;
  m_report.record(event, telegram);
  if (m_listener) m_listener(event, telegram);
}

}  // namespace k36::sim
