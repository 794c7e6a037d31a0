// Prints where the controls of a running window lie on the screen, so a
// script can drive that window with real pointer events (xdotool): Win32
// screen coordinates are the X server's root coordinates under wine.
//
//   k36-control-places.exe TITLE
//
// finds the visible dialog titled TITLE that has a control numbered
// kCtlGridGroup (the main window, not a message box with the same title) and
// prints one line per control a user aims at: "name x y" with the centre of
// the control (names: textbox, text, time, date1, date2, numbering, A1 to
// A20, B1 to B20, trash, previous, next, transfer, external, exit). Exits 1
// when there is no such window.
#include <windows.h>

#include <cstdio>
#include <string>
#include <utility>

#include "model/element_kind.h"
#include "shared/control_ids.h"

namespace {

struct Search {
  const wchar_t* title;
  HWND found = nullptr;
};

BOOL CALLBACK matchWindow(HWND window, LPARAM data) {
  auto* search = reinterpret_cast<Search*>(data);
  wchar_t title[256] = {};
  ::GetWindowTextW(window, title, 256);
  const bool main = ::IsWindowVisible(window) && std::wstring(title) == search->title &&
                    ::GetDlgItem(window, k36::kCtlGridGroup) != nullptr;
  if (!main) return TRUE;
  search->found = window;
  return FALSE;
}

void printPlace(HWND window, int control, const std::string& name) {
  RECT rect{};
  if (!::GetWindowRect(::GetDlgItem(window, control), &rect)) return;
  std::printf("%s %ld %ld\n", name.c_str(), (rect.left + rect.right) / 2,
              (rect.top + rect.bottom) / 2);
}

void printPlaces(HWND window) {
  using namespace k36;
  const std::pair<int, const char*> named[] = {{kCtlTextBox, "textbox"},
                                               {kCtlTextSource, "text"},
                                               {kCtlTimeSource, "time"},
                                               {kCtlDate1Source, "date1"},
                                               {kCtlDate2Source, "date2"},
                                               {kCtlNumberingSource, "numbering"},
                                               {kCtlTrash, "trash"},
                                               {kCtlPrevious, "previous"},
                                               {kCtlNext, "next"},
                                               {kCtlTransfer, "transfer"},
                                               {kCtlExternalTransfer, "external"},
                                               {kCtlExit, "exit"}};
  for (const auto& [control, name] : named) printPlace(window, control, name);
  for (int position = 1; position <= k36::kPositionsPerLine; ++position) {
    printPlace(window, kCtlFirstSlotA + position - 1, "A" + std::to_string(position));
    printPlace(window, kCtlFirstSlotB + position - 1, "B" + std::to_string(position));
  }
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: k36-control-places.exe TITLE\n");
    return 2;
  }
  Search search{argv[1]};
  ::EnumWindows(matchWindow, reinterpret_cast<LPARAM>(&search));
  if (search.found == nullptr) return 1;
  printPlaces(search.found);
  return 0;
}
