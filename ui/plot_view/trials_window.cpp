// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/plot_view/trials_window.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QVBoxLayout>

namespace ui {

// Keeps a list of computed trials and a table with one row for each, in the same order. record
// appends to both, and clear, run by its button, empties both, so row n of the table shows
// trials_[n]. The save button gets no handler here; its user connects to it through saveButton().
TrialsWindow::TrialsWindow(QWidget* owner)
    : QWidget(owner, Qt::Window),
      table_(new QTableWidget(0, 6, this)),
      save_(new QPushButton(tr("&Save table…"), this)),
      clear_(new QPushButton(tr("C&lear"), this)) {
  setObjectName(QStringLiteral("TrialsWindow"));
  setWindowTitle(tr("Trials"));
  table_->setHorizontalHeaderLabels(columnTitles());
  table_->setAccessibleName(tr("Trials"));
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->verticalHeader()->hide();
  table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(clear_);
  buttons->addWidget(save_);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(table_);
  layout->addLayout(buttons);
  connect(clear_, &QPushButton::clicked, this, &TrialsWindow::clear);
  resize(880, 300);
}

// The order must match the cells in record, and the count the six columns the constructor gives
// the table.
QStringList TrialsWindow::columnTitles() {
  return {tr("Temperature (K)"),     tr("Wavelength of the maximum (nm)"),
          tr("Total power (MW/m²)"), tr("Visible share (%)"),
          tr("λmax · T (m·K)"),      tr("Power ÷ T⁴ (W/(m²·K⁴))")};
}

// Recording the same temperature twice gives two rows. Earlier rows keep the separator they were
// written with.
void TrialsWindow::record(std::int32_t temperature, const std::string& separator) {
  const calc::Trial trial = calc::TrialAt(temperature, separator);
  trials_.push_back(trial);
  // Read before the insertion, the row count is the new row's index: 0 in an empty table.
  const int row = table_->rowCount();
  table_->insertRow(row);
  const QStringList cells{
      QString::number(trial.temperature),
      QString::fromStdString(trial.peakWavelength),
      QString::fromStdString(trial.totalPower),
      QString::fromStdString(trial.visibleShare),
      QString::fromStdString(calc::TrialConstantText(trial.wienProduct, separator)),
      QString::fromStdString(calc::TrialConstantText(trial.powerOverFourthPower, separator))};
  for (int column = 0; column < cells.size(); ++column) {
    auto* item = new QTableWidgetItem(cells[column]);
    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The table takes ownership of the item.
    table_->setItem(row, column, item);
  }
  table_->scrollToBottom();
  show();
  raise();
}

void TrialsWindow::clear() {
  trials_.clear();
  // Deletes the rows with their items; the column titles stay.
  table_->setRowCount(0);
}

}  // namespace ui
