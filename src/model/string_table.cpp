// The German string table the core falls back on, and placeholder filling.
#include "model/string_table.h"

#include "shared/string_ids.h"

namespace k36 {

// Builds a new table on each call; set assigns by id, so a repeated id would keep its last text.
StringTable StringTable::german() {
  // Windows-1252 bytes: \xE4 a-umlaut, \xF6 o-umlaut, \xFC u-umlaut, \xDC U-umlaut,
  // \x84 and \x93 the German quotation marks.
  StringTable t;
  t.set(kStrTooltipExit, "Beenden");
  // A hex escape goes on for as long as hex digits follow, so the literal is split after it;
  // otherwise "\xDCbe" would be read as one escape.
  t.set(kStrTooltipTransfer,
        "\xDC"
        "bertragen");
  t.set(kStrTooltipPreview, "Vorschau");
  t.set(kStrTooltipTrash, "Papierkorb");
  t.set(kStrTooltipPrevious, "Voriger Abdruck");
  t.set(kStrTooltipNext,
        "N\xE4"
        "chster Abdruck");
  t.set(kStrError, "Fehler");
  // fillPlaceholder fills only the first "%s" or "%d", so each message that has one placeholder
  // needs one call.
  t.set(kStrCannotCreateFile, "Die Datei %s konnte nicht erstellt werden.");
  t.set(kStrImprintDamagedReset,
        "Der Abdruck %d  ist besch\xE4"
        "digt und wird gel\xF6"
        "scht!");
  t.set(kStrImprintDamaged,
        "Der Abdruck %d  ist besch\xE4"
        "digt!");
  t.set(kStrSaveError, "Fehler beim Speichern");
  t.set(kStrCannotReadFile, "Datei kann nicht gelesen werden");
  t.set(kStrReadOnlyFile, "Die Datei hat nur Leserechte!\n(\"%s\")");
  t.set(kStrTooltipExternal,
        "Externe Abdrucke \xFC"
        "bertragen");
  t.set(kStrTime, "Uhrzeit");
  t.set(kStrDate1, "Datum 1");
  t.set(kStrNoTimer, "Kein Timer verfuegbar");
  t.set(kStrAlreadyRunning,
        "Das Programm l\xE4"
        "uft bereits");
  t.set(kStrAllowedChars, "Erlaubte Zeichen");
  t.set(kStrPropertiesTime, "Eigenschaften");
  t.set(kStrPropertiesDate, "Eigenschaften");
  t.set(kStrPropertiesNumbering, "Eigenschaften");
  t.set(kStrDate2, "Datum 2");
  t.set(kStrClearPosition,
        "Position l\xF6"
        "schen");
  t.set(kStrNumbering, "Numeroteur");
  t.set(kStrImprintCaption, "Abdruck  %d");
  t.set(kStrFormatWrong, " - ist falsch!");
  t.set(kStrFormatIncomplete,
        "unvollst\xE4"
        "ndig");
  t.set(kStrSaveAsTitle, "Abdrucke speichern");
  t.set(kStrOpenTitle,
        "Abdrucke \xF6"
        "ffnen");
  // Twelve names, each followed by "#", including the last one.
  t.set(kStrMonthNames, "JAN#FEB#MRZ#APR#MAI#JUN#JUL#AUG#SEP#OKT#NOV#DEZ#");
  t.set(kStrWarning, "Warnung");
  t.set(kStrInvalidFile,
        "Ung\xFC"
        "ltig Marquetto Datei");
  t.set(kStrCannotOpenPort,
        "%s konnte nicht ge\xF6"
        "ffnet");
  t.set(kStrPortMissing, "%s nicht existiert");
  t.set(kStrTransferring,
        "\xDC"
        "bertragen...");
  t.set(kStrNotConnected, "Marquetto Nicht angeschlossen / Nicht bereit / Falscher COM Port");
  // LineRenderer indexes these 17 letters by token; an index past 16 renders as '?'.
  t.set(kStrTemplateLetters, "hhmmxmTTMMMMJJJJN");
  t.set(kStrTitleTime, "Eigenschaften Uhrzeit");
  t.set(kStrTitleNumbering, "Eigenschaften Numeroteur");
  t.set(kStrTitleDate1, "Eigenschaften Datum 1");
  t.set(kStrTitleDate2, "Eigenschaften Datum 2");
  t.set(kStrTitleText, "Erlaubte Zeichen Text");
  t.set(kStrText, "Text");
  t.set(kStrTooManyChars, "Zu Viele Zeichen");
  t.set(kStrTooManyBlocks,
        "Zu Viele Bl\xF6"
        "cke");
  t.set(kStrSerial, "Seriell");
  t.set(kStrInactive, "Inaktiv");
  t.set(kStrTooManyDescriptors,
        "Der Abdruck %d hat zu viele Elemente und wird nicht \xFC"
        "bertragen.");
  // This text has two placeholders, "%s" and then "%d"; a single fillPlaceholder call fills only
  // "%s", so "%d" needs a second call on the result.
  t.set(kStrOpenDamagedImprint,
        "Die Datei %s wurde nicht ge\xF6"
        "ffnet: Der Abdruck %d ist besch\xE4"
        "digt.");
  t.set(kStrDamagedCopyKept, "Eine Kopie der Datei, wie sie war, liegt unter %s.");
  t.set(kStrImprintFileType,
        "Abdrucks\xE4"
        "tze");
  t.set(kStrDeviceImageFileType,
        "Ger\xE4"
        "teabbilder");
  // "$USER" is not a placeholder and fillPlaceholder leaves it as it is.
  t.set(kStrPortAccessHint,
        "Kein Zugriff auf den Port: F\xFC"
        "gen Sie Ihren Benutzer der Gruppe dialout hinzu "
        "(sudo usermod -aG dialout $USER) und melden Sie sich neu an.");
  t.set(kStrNoInstanceGuard,
        "Das Programm kann einen zweiten Start nicht verhindern: Die Datei %s wird diesmal "
        "nur gelesen, \xC4"
        "nderungen werden nicht gespeichert.");
  t.set(kStrSlotName, "Zeile %d, Position %d: %s");
  t.set(kStrSlotEmpty, "leer");
  t.set(kStrSlotText, "Text \x84%s\x93");
  t.set(kStrPreviewName, "Vorschau Zeile %d");
  t.set(kStrComposeKeys,
        "Leertaste nimmt auf, Pfeiltasten w\xE4"
        "hlen den Platz, Eingabe legt ab, Escape bricht ab, Entf leert den Platz");
  return t;
}

// A missing id gives the empty string rather than an error, so a gap in a language module shows as
// blank text.
std::string StringTable::text(int id) const {
  auto it = m_texts.find(id);
  return it == m_texts.end() ? std::string() : it->second;
}

std::string fillPlaceholder(std::string_view pattern, std::string_view value) {
  // Stops one short of the end, so a lone '%' at the end of the pattern is kept as it is.
  for (std::size_t i = 0; i + 1 < pattern.size(); ++i) {
    // "%%" is not treated as an escape; in "100%%d" the "%d" is found at its second '%'.
    if (pattern[i] == '%' && (pattern[i + 1] == 's' || pattern[i + 1] == 'd')) {
      std::string out(pattern.substr(0, i));
      out.append(value);
      // The function returns straight after the first fill, so a value that itself contains "%s"
      // is inserted as it is and never filled again.
      out.append(pattern.substr(i + 2));
      return out;
    }
  }
  return std::string(pattern);
}

// The number becomes decimal text; for example fillPlaceholder("Abdruck  %d", 3) gives "Abdruck
// 3".
std::string fillPlaceholder(std::string_view pattern, int value) {
  return fillPlaceholder(pattern, std::to_string(value));
}

}  // namespace k36
