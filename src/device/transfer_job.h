// The transfer's whole run below any window: finding the port (which may ask
// the user), then, after the window's pause, sending the imprints, with the
// progress and the outcome reported as values.
#pragma once

#include <functional>

#include "device/port_discovery.h"
#include "device/port_resolution.h"
#include "device/transfer.h"
#include "device/transfer_outcome.h"

namespace k36 {

class SettingsStore;

// How a run reports: each new position of the progress bar, and once, when
// the run has ended, its outcome.
struct TransferListener {
  TransferProgress progress;
  std::function<void(const TransferOutcome&)> finished;
};

// One run is start() and, when it found a port, send(). The source given to
// start() belongs to that run alone: whether it went out, failed or was never
// sent (abandon()), it is forgotten, so an external image cannot go out with
// a later "Übertragen" in place of the working copy. The settings and the
// chooser's dialog must outlive the job.
class TransferJob {
 public:
  TransferJob(SettingsStore& settings, PortRoots roots, PortChooser choose);

  // Finds a port on which the stamp answers, as the port resolution does,
  // recording in the settings how it was reached. True when send() comes
  // next; otherwise the run has ended and finished has reported Cancelled or
  // NotConnected.
  bool start(TransferSource source, const TransferListener& listener);
  // Sends the run's source to the port found; progress, then finished.
  void send(const TransferListener& listener);
  // Ends a run the user left before send().
  void abandon();

  const std::string& portName() const { return m_discovery.portName(); }

 private:
  void finish(const TransferListener& listener, const TransferOutcome& outcome);

  SettingsStore& m_settings;
  PortDiscovery m_discovery;
  PortChooser m_choose;
  Transfer m_transfer;
  TransferSource m_source;
};

}  // namespace k36
