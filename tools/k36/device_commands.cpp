// k36 send, info and ports: the device link from the command line, on a port
// named by the user.
#include <algorithm>
#include <ostream>

#include "cli.h"
#include "device/device_info.h"
#include "device/port_discovery.h"
#include "device/serial_error_text.h"
#include "device/transfer.h"
#include "model/cp1252.h"
#include "model/string_table.h"
#include "progress_bar.h"
#include "shared/prompter.h"

namespace k36::cli {
namespace {

// Message boxes become lines on stderr; the tool never asks for a file.
class StderrPrompter : public Prompter {
 public:
  explicit StderrPrompter(std::ostream& err) : m_err(err) {}
  void message(MessageKind, std::string_view text, std::string_view) override {
    m_err << cp1252ToUtf8(text) << '\n';
  }
  std::optional<std::string> chooseOpenFile(const FileDialogRequest&) override { return {}; }
  std::optional<std::string> chooseSaveFile(const FileDialogRequest&) override { return {}; }

 private:
  std::ostream& m_err;
};

bool endsWith(const std::string& text, std::string_view end) {
  if (text.size() < end.size()) return false;
  for (std::size_t i = 0; i < end.size(); ++i) {
    const char c = text[text.size() - end.size() + i];
    if ((c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c) != end[i]) return false;
  }
  return true;
}

// A ".pcr" file goes the external way; false (with the reason on err) when
// it is no image.
bool takeExternalImage(const std::string& path, Transfer& transfer, std::ostream& err) {
  ExternalImage image{};
  switch (readExternalImage(path, image)) {
    case ExternalImageRead::Ok:
      transfer.setExternalImage(image);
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

void reportNoAnswer(const std::string& port, const platform::SerialError& why, std::ostream& err) {
  err << port << ": the stamp does not answer (" << serialErrorText(why) << ")\n";
}

// The port's failure when there was one, else the transfer's own reason,
// which names the file or the imprint itself.
void reportRefusedTransfer(const std::string& port, const Transfer& transfer, std::ostream& err) {
  const platform::SerialError& portError = transfer.portError();
  if (portError.failed()) {
    err << port << ": the stamp did not take the imprints (" << serialErrorText(portError) << ")\n";
  } else {
    err << transfer.lastError() << '\n';
  }
}

}  // namespace

int runSend(const std::string& path, const std::string& port, std::ostream& out, std::ostream& err,
            bool drawProgressBar) {
  const StringTable strings = StringTable::german();
  StderrPrompter prompter(err);
  Transfer transfer(prompter, strings);
  transfer.setWorkingCopyPath(path);
  if (endsWith(path, ".pcr") && !takeExternalImage(path, transfer, err)) return kExitRefused;
  Identification identification{};
  platform::SerialError why;
  if (!queryIdentification(port, identification, &why)) {
    reportNoAnswer(port, why, err);
    return kExitRefused;
  }
  transfer.setDevice(port, identification);
  const TransferResult result = transfer.run([&err, drawProgressBar](int position) {
    if (drawProgressBar) {
      err << progressBar(position) << std::flush;
    } else {
      err << "progress " << position << "/" << kProgressRange << '\n';
    }
  });
  if (drawProgressBar) err << '\n';
  if (result != TransferResult::Sent) {
    reportRefusedTransfer(port, transfer, err);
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
