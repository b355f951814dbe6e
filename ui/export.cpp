// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/export.h"

#include <QBuffer>
#include <QImageWriter>
#include <QSaveFile>
#include <string>

#include "calc/calculator.h"
#include "calc/number_text.h"

namespace ui {

namespace {

constexpr const char* kWavelengthColumn = "wavelength_nm";
constexpr const char* kExitanceColumn = "spectral_exitance_W_per_m2_per_nm";

std::string headerLine(const std::vector<std::int32_t>& kept) {
  std::string line = std::string(kWavelengthColumn) + ',' + kExitanceColumn;
  for (const std::int32_t temperature : kept) {
    line += ',' + std::string(kExitanceColumn) + "_at_" + calc::decText(temperature) + "_K";
  }
  return line + '\n';
}

}  // namespace

QString writeFileAtomically(const QString& path, const QByteArray& contents) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) {
    return file.errorString();
  }
  if (file.write(contents) != contents.size()) {
    const QString reason = file.errorString();
    file.cancelWriting();
    return reason;
  }
  if (!file.commit()) {
    return file.errorString();
  }
  return {};
}

QString savePng(const QString& path, const QImage& picture) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, "png");
  if (!writer.write(picture)) {
    return writer.errorString();
  }
  return writeFileAtomically(path, bytes);
}

QByteArray valuesCsv(std::int32_t temperature, const std::vector<std::int32_t>& kept) {
  std::vector<std::vector<calc::ExitanceSample>> columns{calc::ExitanceSamples(temperature)};
  for (const std::int32_t keptTemperature : kept) {
    columns.push_back(calc::ExitanceSamples(keptTemperature));
  }
  std::string text = headerLine(kept);
  for (std::size_t row = 0; row < columns.front().size(); ++row) {
    text += calc::decText(columns.front()[row].wavelengthNm);
    for (const std::vector<calc::ExitanceSample>& column : columns) {
      text += ',' + calc::fileNumberText(column[row].exitancePerNm);
    }
    text += '\n';
  }
  return QByteArray::fromStdString(text);
}

}  // namespace ui
