// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/plot_view/curve_player.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QMediaDevices>

#include "calc/curve_sound.h"

namespace ui {

// Opens the sink at the first sound and reuses it after that. Samples are copied into bytes_, and
// the sink reads them through buffer_ after play has returned, so both must stay untouched until
// the sink is stopped. A failure clears available_, and later calls return at once.
CurvePlayer::CurvePlayer(Notice notice, QObject* parent)
    : QObject(parent), notice_(std::move(notice)) {}

CurvePlayer::~CurvePlayer() {
  // The sink is a child, deleted only after buffer_ and bytes_ are gone, so it must stop reading
  // first.
  if (sink_ != nullptr) {
    sink_->stop();
  }
}

QString CurvePlayer::noDeviceMessage() {
  return tr(
      "No sound device can play the curve's sounds, so they stay silent. Everything else "
      "works as before.");
}

void CurvePlayer::play(const std::vector<std::int16_t>& samples) {
  if (!available_ || (sink_ == nullptr && !openSink())) {
    return;
  }
  sink_->stop();
  // QBuffer ignores setBuffer while it is open.
  buffer_.close();
  bytes_ = QByteArray(reinterpret_cast<const char*>(samples.data()),
                      static_cast<qsizetype>(samples.size() * sizeof(std::int16_t)));
  buffer_.setBuffer(&bytes_);
  buffer_.open(QIODevice::ReadOnly);
  sink_->start(&buffer_);
  if (sink_->error() == QAudio::OpenError || sink_->error() == QAudio::FatalError) {
    fail();
  }
}

// The default device, where there is one that takes the sounds' format.
bool CurvePlayer::openSink() {
  const QAudioDevice device = QMediaDevices::defaultAudioOutput();
  QAudioFormat format;
  format.setSampleRate(calc::kSoundRate);
  format.setChannelCount(1);
  format.setSampleFormat(QAudioFormat::Int16);
  if (device.isNull() || !device.isFormatSupported(format)) {
    fail();
    return false;
  }
  sink_ = new QAudioSink(device, format, this);
  return true;
}

void CurvePlayer::fail() {
  // Cleared before the notice, so that a play called from within it does nothing.
  available_ = false;
  notice_(noDeviceMessage());
}

}  // namespace ui
