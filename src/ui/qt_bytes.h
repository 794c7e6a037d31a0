// The core's Windows-1252 bytes as Qt text, and back, at the window's edge.
#pragma once

#include <QString>
#include <optional>
#include <string>
#include <string_view>

namespace k36::ui {

QString fromCp1252(std::string_view bytes);
// Nothing when the text holds a character Windows-1252 cannot write.
std::optional<std::string> toCp1252(const QString& text);

}  // namespace k36::ui
