// The main window's controls in dialog units: the palette, the 2 x 20 slot
// grid with the trash, the counters, the preview lines and the buttons.
#pragma once

#include <array>
#include <cstddef>
#include <iterator>

#include "model/element_kind.h"
#include "shared/control_ids.h"
#include "shared/layout.h"
#include "shared/resource_ids.h"
#include "shared/string_ids.h"

namespace k36 {

// The window's size in dialog units, the units every control below is placed in. The grid's group
// box, at x 18 and 526 wide, ends at 544, so it stays inside this width.
inline constexpr int kMainWindowWidth = 560;
inline constexpr int kMainWindowHeight = 310;

// The slot grid: slot k of a line (from 0) at kSlotLeft + k * kSlotStep.
inline constexpr int kSlotLeft = 35;
// A step 2 wider than a slot's side leaves a 2-unit gap between neighbouring slots. Slot 0 lies at
// 35; slot 19 lies at 35 + 22 * 19 = 453 and ends at 473, left of the buttons at 485.
inline constexpr int kSlotStep = 22;
inline constexpr int kSlotSide = 20;
// Line A runs from 104 to 124 and line B from 145 to 165. Each line's counter caption sits below
// it, at 130 and 175.
inline constexpr int kSlotTopA = 104;
inline constexpr int kSlotTopB = 145;

// The trash zone reaches this far beyond the trash, so a hasty drop still lands.
inline constexpr int kTrashMarginLeft = 13;
// With the trash at 241,180 and 20 on each side, these margins widen its zone to x 228 to 274 and
// y 171 to 212.
inline constexpr int kTrashMarginTop = 9;
inline constexpr int kTrashMarginRight = 13;
inline constexpr int kTrashMarginBottom = 12;

namespace main_layout {

using K = ControlKind;

// A kind's picture number is the element kind's own numeric value, so a new kind needs a picture
// under that same number in the language module.
constexpr int icon(ElementKind kind) {
  return static_cast<int>(kind);
}

// Made in this order: the grid's group box lies under its slots and labels.
inline constexpr LayoutControl kBeforeSlots[] = {
    {kCtlTextGroup, K::GroupBox, 18, 5, 142, 54, kCtlTextGroup, 0, kHintNone},
    {kCtlTimeGroup, K::GroupBox, 174, 5, 83, 55, kCtlTimeGroup, 0, kHintNone},
    {kCtlDateGroup, K::GroupBox, 271, 5, 95, 55, kCtlDateGroup, 0, kHintNone},
    {kCtlNumberingGroup, K::GroupBox, 381, 5, 80, 55, kCtlNumberingGroup, 0, kHintNone},
    {kCtlTextBox, K::Edit, 35, 16, 110, 12, 0, 0, kHintFixedPitch},
    {kCtlTextSource, K::Icon, 78, 35, 20, 20, icon(ElementKind::Text), kStrText, kHintNone},
    {kCtlTimeSource, K::Icon, 203, 30, 20, 20, icon(ElementKind::Time), kStrTime, kHintNone},
    {kCtlDate1Source, K::Icon, 288, 32, 20, 20, icon(ElementKind::Date1), kStrDate1, kHintNone},
    {kCtlDate2Source, K::Icon, 325, 32, 20, 20, icon(ElementKind::Date2), kStrDate2, kHintNone},
    {kCtlNumberingSource, K::Icon, 409, 30, 20, 20, icon(ElementKind::Numbering), kStrNumbering,
     kHintNone},
    {kCtlGridGroup, K::GroupBox, 18, 76, 526, 135, 0, 0, kHintNone},
    {kCtlWarning, K::Label, 233, 85, 87, 15, 0, 0, kHintRedText | kHintHidden},
    {kCtlBlankGridLabel, K::Label, 350, 87, 59, 9, 0, 0, kHintNone},
    {kCtlBlankTrashLabel, K::Label, 301, 182, 174, 20, 0, 0, kHintNone},
};

// These are made after the slots, so where one of them overlaps a slot it lies over it.
inline constexpr LayoutControl kAfterSlots[] = {
    {kCtlRemainingCaptionA, K::Label, 35, 130, 90, 8, kCtlRemainingCaptionA, 0, kHintNone},
    {kCtlRemainingCaptionB, K::Label, 35, 175, 90, 8, kCtlRemainingCaptionB, 0, kHintNone},
    {kCtlRemainingA, K::Label, 130, 130, 27, 8, 0, 0, kHintNone},
    {kCtlRemainingB, K::Label, 130, 175, 22, 8, 0, 0, kHintNone},
    {kCtlTrash, K::Icon, 241, 180, 20, 20, kIconTrashClosed, kStrTooltipTrash, kHintNone},
    {kCtlPreviewGroup, K::GroupBox, 18, 220, 323, 83, kCtlPreviewGroup, 0, kHintNone},
    {kCtlPreviewA, K::Label, 32, 241, 175, 25, 0, kStrTooltipPreview,
     kHintFixedPitch | kHintBold | kHintPreview},
    {kCtlPreviewB, K::Label, 32, 263, 175, 25, 0, kStrTooltipPreview,
     kHintFixedPitch | kHintBold | kHintPreview},
    {kCtlTransfer, K::IconButton, 254, 250, 50, 40, kIconTransfer, kStrTooltipTransfer, kHintNone},
    {kCtlExternalTransferCaption, K::Label, 466, 6, 85, 19, kCtlExternalTransferCaption, 0,
     kHintWordWrap | kHintCentred},
    {kCtlExternalTransfer, K::IconButton, 485, 30, 50, 30, kIconExternalTransfer,
     kStrTooltipExternal, kHintNone},
    {kCtlPrevious, K::IconButton, 485, 95, 50, 26, kIconPreviousDisabled, kStrTooltipPrevious,
     kHintNone},
    {kCtlNext, K::IconButton, 485, 152, 50, 26, kIconNextDisabled, kStrTooltipNext, kHintNone},
    {kCtlExit, K::IconButton, 485, 250, 50, 40, kIconExit, kStrTooltipExit, kHintNone},
};

// Each fixed list holds 14 entries, so the count is 28 plus both lines of slots. Adding an entry
// to either list grows the array with it.
inline constexpr std::size_t kControlCount =
    std::size(kBeforeSlots) + 2 * kPositionsPerLine + std::size(kAfterSlots);

// The two lines of slots, A (kCtlFirstSlotA on) over B (kCtlFirstSlotB on),
// between the two lists above.
constexpr std::array<LayoutControl, kControlCount> controls() {
  // The array is value-initialised first, as a constexpr function needs. The three loops then
  // overwrite every element, because n ends at exactly kControlCount.
  std::array<LayoutControl, kControlCount> all{};
  std::size_t n = 0;
  for (const LayoutControl& control : kBeforeSlots) all[n++] = control;
  // Each row pairs a line's first control number with that line's top edge.
  const int lines[2][2] = {{kCtlFirstSlotA, kSlotTopA}, {kCtlFirstSlotB, kSlotTopB}};
  // Slot k of a line gets the number line[0] + k, so the numbers of a line run on without gaps.
  // Every slot starts with the empty kind's picture and has no tooltip.
  for (const auto& line : lines)
    for (int k = 0; k < kPositionsPerLine; ++k)
      all[n++] = {line[0] + k, K::Icon,   kSlotLeft + kSlotStep * k, line[1],
                  kSlotSide,   kSlotSide, icon(ElementKind::Empty),  0,
                  kHintNone};
  for (const LayoutControl& control : kAfterSlots) all[n++] = control;
  return all;
}

// The array is built at compile time and has static storage, so the pointer that kMainWindowLayout
// takes from it stays valid for the whole run.
inline constexpr std::array<LayoutControl, kControlCount> kControls = controls();

}  // namespace main_layout

// Dialog units are drawn for an 8-point dialog font. The composer's hit test and both front ends
// read their coordinates from this one table.
inline constexpr WindowLayout kMainWindowLayout{WindowName::Main,
                                                kDlgMain,
                                                8,
                                                kMainWindowWidth,
                                                kMainWindowHeight,
                                                main_layout::kControls.data(),
                                                main_layout::kControls.size()};

}  // namespace k36
