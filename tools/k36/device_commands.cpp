// k36 send, info and ports: the device link from the command line, on a port
// named by the user.
#include <algorithm>
#include <ostream>

#include "cli.h"
#include "device/device_info.h"
#include "device/port_discovery.h"
#include "device/serial_error_text.h"
#include "device/transfer.h"
#include "imprint_check.h"
#include "model/cp1252.h"
#include "progress_bar.h"

namespace k36::cli {
namespace {

bool endsWith(const std::string& text, std::string_view end) {
  if (text.size() < end.size()) return false;
  for (std::size_t i = 0; i < end.size(); ++i) {
    const char c = text[text.size() - end.size() + i];
    if ((c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c) != end[i]) return false;
  }
  return true;
}

// A ".pcr" file goes as it stands; false (with the reason on err) when it
// is no image.
bool readImageFile(const std::string& path, TransferSource& source, std::ostream& err) {
  ExternalImage image{};
  switch (readExternalImage(path, image)) {
    case ExternalImageRead::Ok:
      source = TransferSource::externalImage(image);
      return true;
    case ExternalImageRead::Unreadable:
      err << path << ": cannot be read\n";
      return false;
    case ExternalImageRead::Invalid:
      break;
  }
  err << path << ": not a file of external imprints (it must begin with RA01)\n";
  return false;
}

// An imprint file is checked and encoded before the port is touched, so a
// file the stamp cannot take sends nothing at all.
bool readSource(const std::string& path, TransferSource& source, std::ostream& err) {
  if (endsWith(path, ".pcr")) return readImageFile(path, source, err);
  std::vector<std::string> sectionLines;
  ImageEncoder encoder;
  if (!encodeImprintFile(path, sectionLines, encoder, err)) return false;
  source = TransferSource::shownLines(std::move(sectionLines));
  return true;
}

void reportNoAnswer(const std::string& port, const platform::SerialError& why, std::ostream& err) {
  err << port << ": the stamp does not answer (" << serialErrorText(why) << ")\n";
}

// The lines went through the encoder before: what remains to fail is the
// port or the stamp.
void reportRefusedTransfer(const std::string& port, const TransferOutcome& outcome,
                           std::ostream& err) {
  err << port << ": the stamp did not take the imprints (" << serialErrorText(outcome.portError)
      << ")\n";
}

}  // namespace

int runSend(const std::string& path, const std::string& port, std::ostream& out, std::ostream& err,
            bool drawProgressBar) {
  TransferSource source;
  if (!readSource(path, source, err)) return kExitRefused;
  Identification identification{};
  platform::SerialError why;
  if (!queryIdentification(port, identification, &why)) {
    reportNoAnswer(port, why, err);
    return kExitRefused;
  }
  Transfer transfer;
  transfer.setDevice(port, identification);
  const TransferOutcome outcome = transfer.run(source, [&err, drawProgressBar](int position) {
    if (drawProgressBar) {
      err << progressBar(position) << std::flush;
    } else {
      err << "progress " << position << "/" << kProgressRange << '\n';
    }
  });
  if (drawProgressBar) err << '\n';
  if (!outcome.sent()) {
    reportRefusedTransfer(port, outcome, err);
    return kExitRefused;
  }
  out << "sent to " << port << '\n';
  return kExitOk;
}

int runInfo(const std::string& port, std::ostream& out, std::ostream& err) {
  platform::SerialError why;
  const std::optional<DeviceVersions> versions = queryDeviceVersions(port, &why);
  if (!versions) {
    reportNoAnswer(port, why, err);
    return kExitRefused;
  }
  out << "firmware\t" << cp1252ToUtf8(versions->firmware) << '\n'
      << "special program\t" << cp1252ToUtf8(versions->specialProgram) << '\n'
      << "bootware\t" << cp1252ToUtf8(versions->bootware) << '\n';
  return kExitOk;
}

int runPorts(const PortRoots& roots, std::ostream& out) {
  PortDiscovery discovery(roots);
  discovery.listSerialPorts();
  const std::vector<std::string>& offered = discovery.offeredPorts();
  for (const std::string& port : discovery.listedPorts()) {
    const bool opens = std::find(offered.begin(), offered.end(), port) != offered.end();
    out << "port\t" << port << '\t' << (opens ? "opens" : "cannot open") << '\n';
  }
  for (std::size_t index = 0;; ++index) {
    const std::optional<std::string> adapter = discovery.ftdiPort(index);
    if (!adapter) break;
    out << "adapter\t" << *adapter << '\n';
  }
  return kExitOk;
}

}  // namespace k36::cli
