#include "record/RecordData.h"

void RecordColumns::mergeInTimeOrder(const RecordColumns &other)
{
    if (other.isEmpty())
        return;
    RecordColumns merged;
    const int total = size() + other.size();
    for (QVector<qint64> *column :
         {&merged.time, &merged.currPosition, &merged.targetPosition, &merged.currPressure, &merged.targetPressure})
        column->reserve(total);
    int i = 0;
    int j = 0;
    while (i < other.size() || j < size()) {
        const bool fromOther = j >= size() || (i < other.size() && other.time.at(i) <= time.at(j));
        const RecordColumns &from = fromOther ? other : *this;
        const int k = fromOther ? i++ : j++;
        merged.append(from.time.at(k), from.currPosition.at(k), from.targetPosition.at(k), from.currPressure.at(k),
                      from.targetPressure.at(k));
    }
    *this = merged;
}
