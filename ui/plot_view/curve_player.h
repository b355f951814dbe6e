// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Plays the curve's sounds (calc/curve_sound.h) on the default sound device, one at a time: a
// new sound cuts the one playing short. Without a device, or where the device refuses the sound,
// it says so once, through the notice it is given, and plays nothing from then on.

#include <QBuffer>
#include <QByteArray>
#include <QObject>
#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

class QAudioSink;

namespace ui {

class CurvePlayer : public QObject {
  Q_OBJECT
 public:
  using Notice = std::function<void(const QString& message)>;
  explicit CurvePlayer(Notice notice, QObject* parent = nullptr);
  ~CurvePlayer() override;

  // 16-bit mono samples at calc::kSoundRate.
  void play(const std::vector<std::int16_t>& samples);
  // Whether a sound could still be played: false once the notice has been given.
  bool available() const { return available_; }

  static QString noDeviceMessage();

 private:
  bool openSink();
  void fail();

  Notice notice_;
  bool available_ = true;
  QAudioSink* sink_ = nullptr;  // from the first sound on
  QByteArray bytes_;
  QBuffer buffer_;
};

}  // namespace ui
