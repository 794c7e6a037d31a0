// The transfer run: port resolution, sending, and forgetting the source.
#include "device/transfer_job.h"

namespace k36 {

TransferJob::TransferJob(SettingsStore& settings, PortRoots roots, PortChooser choose)
    : m_settings(settings), m_discovery(std::move(roots)), m_choose(std::move(choose)) {}

bool TransferJob::start(TransferSource source, const TransferListener& listener) {
  // The source is stored before the resolution, so a failed or cancelled start clears it through
  // finish.
  m_source = std::move(source);
  const Resolution resolution = resolvePort(m_discovery, m_settings, m_choose);
  if (resolution == Resolution::Ready) {
    m_transfer.setDevice(m_discovery.portName(), m_discovery.identification());
    return true;
  }
  TransferOutcome outcome;
  // Only Cancelled and Failed reach this point; Failed is reported as NotConnected.
  outcome.reason = resolution == Resolution::Cancelled ? TransferReason::Cancelled
                                                       : TransferReason::NotConnected;
  // A cancelled dialog carries no port error, so the outcome keeps None.
  if (resolution == Resolution::Failed) outcome.portError = m_discovery.portError();
  finish(listener, outcome);
  return false;
}

void TransferJob::send(const TransferListener& listener) {
  // The listener's progress callback goes straight into the run, and the run's outcome is reported
  // through finish.
  finish(listener, m_transfer.run(m_source, listener.progress));
}

void TransferJob::abandon() {
  m_source = TransferSource{};
}

void TransferJob::finish(const TransferListener& listener, const TransferOutcome& outcome) {
  // The source is cleared before finished is called, on every ending, so the listener already sees
  // the job without a source.
  abandon();
  if (listener.finished) listener.finished(outcome);
}

}  // namespace k36
