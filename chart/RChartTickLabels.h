#pragma once

#include <QLocale>
#include <QString>
#include <QVector>

// Fixed-point tick labels that read as their ticks. The axis's number precision is the fewest
// decimals shown; a label gets more only where fewer would round it, which is where neighbouring
// labels would otherwise read alike (0 and 0.1 at no decimals) or wrong (0.25 at one).
namespace RChartTickLabels {

constexpr int kMaxDecimals = 17;

// Decimals, at least minDecimals, at which value reads back within tolerance.
int decimalsFor(double value, int minDecimals, double tolerance);

// Linear ticks: one count of decimals for the whole axis, so the labels line up.
QVector<QString> linear(const QVector<double> &ticks, const QLocale &locale, int precision);

// Logarithmic ticks: each label its own count (0.001 and 1000 on one axis).
QVector<QString> logarithmic(const QVector<double> &ticks, const QLocale &locale, int precision);

} // namespace RChartTickLabels
