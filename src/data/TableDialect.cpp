#include "TableDialect.h"

std::string TableForSpreadsheet(const std::string& csv, char16_t decimalSign) {
  if (decimalSign != u',') return csv;
  std::string table = csv;
  // No field holds a comma of its own, and every point is a decimal point.
  for (char& c : table) {
    if (c == ',') {
      c = ';';
    } else if (c == '.') {
      c = ',';
    }
  }
  return table;
}
