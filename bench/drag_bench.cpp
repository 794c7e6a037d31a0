// One hover step of the drag preview: the pointer enters a slot (the fit test
// with room made, both lines rebuilt with their preview text) and leaves it
// again (the preview taken back), on a full and a nearly empty imprint, for
// each kind of element.
#include <benchmark/benchmark.h>

#include <string>

#include "composer/drag_controller.h"
#include "model/preview.h"
#include "model/string_table.h"
#include "shared/prompter.h"

namespace k36 {
namespace {

class SilentPrompter : public Prompter {
 public:
  void message(MessageKind, std::string_view, std::string_view) override {}
  std::optional<std::string> chooseOpenFile(const FileDialogRequest&) override { return {}; }
  std::optional<std::string> chooseSaveFile(const FileDialogRequest&) override { return {}; }
};

const std::string kTime = "h1+h2+\":\"+m1+m2";
const std::string kDate = "d1+d2+\".\"+mo1+mo2+\".\"+y1+y2+y3+y4";
const std::string kNumbering = "n3+n4+n5+n6+n7+n8";

// Both lines at their 20 characters, every kind placed once: a text at A3,
// time at A2, date 1 at A4, date 2 at B1, numbering at B3.
const std::string kFullA =
    "#1#162#\"AB\"#2#156#" + kTime + "#3#162#\"C\"#4#211#" + kDate + "#5#162#\"D\"#6#162#\"E\"";
const std::string kFullB =
    "#1#242#" + kDate + "#2#162#\"-\"#3#214#" + kNumbering + "#4#162#\"F\"#5#162#\"G\"#6#162#\"H\"";
// One short text at A1, where the hover pushes it aside.
const std::string kNearlyEmptyA = "#1#162#\"A\"";

struct Kind {
  const char* name;
  Target source;
  SlotRef placedAt;  // where the full imprint holds it
};

const Kind kKinds[] = {
    {"text", Target::TextSource, {Line::A, 3}},
    {"time", Target::TimeSource, {Line::A, 2}},
    {"date1", Target::Date1Source, {Line::A, 4}},
    {"date2", Target::Date2Source, {Line::B, 1}},
    {"numbering", Target::NumberingSource, {Line::B, 3}},
};

PointerPlace slotPlace(SlotRef slot) {
  return {Target::Slot, slot.line, slot.position, false};
}

// The full imprint's element is carried from its slot, as when a user
// rearranges the imprint; on the nearly empty one it comes from the palette.
// The pointer enters A1, so make-room pushes every element of line A aside.
void hoverStep(benchmark::State& state, const Kind& kind, bool full) {
  const StringTable strings = StringTable::german();
  Preview preview(strings);
  ImprintSet set(preview, strings);
  SilentPrompter prompter;
  set.decodeLine(Line::A, full ? kFullA : kNearlyEmptyA);
  if (full) set.decodeLine(Line::B, kFullB);
  set.rebuildLines();
  DragController drag(set, prompter, strings);
  const PaletteValues palette{"XYZ", kTime, kDate, kNumbering};
  const PointerPlace press =
      full ? slotPlace(kind.placedAt) : PointerPlace{kind.source, std::nullopt, 0, false};
  if (!drag.press(press, palette)) {
    state.SkipWithError("the drag did not start");
    return;
  }
  const std::string before = set.encodeLine(Line::A) + "|" + set.encodeLine(Line::B);
  const PointerPlace enter = slotPlace({Line::A, 1});
  const PointerPlace leave{Target::Other, std::nullopt, 0, false};
  for (auto _ : state) {
    drag.hover(enter);
    benchmark::DoNotOptimize(set.renderedLine(Line::A).data());
    drag.hover(leave);
  }
  if (set.encodeLine(Line::A) + "|" + set.encodeLine(Line::B) != before)
    state.SkipWithError("leaving the slot did not take the preview back");
  drag.cancel(false);
}

void registerSteps() {
  for (const Kind& kind : kKinds)
    for (const bool full : {true, false}) {
      const std::string name =
          std::string("hover_step/") + kind.name + (full ? "/full" : "/nearly_empty");
      benchmark::RegisterBenchmark(name.c_str(), hoverStep, kind, full);
    }
}

}  // namespace
}  // namespace k36

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  k36::registerSteps();
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
