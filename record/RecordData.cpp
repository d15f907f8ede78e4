#include "record/RecordData.h"

void RecordColumns::mergeInTimeOrder(const RecordColumns &other)
{
    if (other.isEmpty())
        return;
    RecordColumns merged;
    const int total = size() + other.size();
    merged.time.reserve(total);
#define RECORD_COLUMN_RESERVE(column, field) merged.column.reserve(total);
    RECORD_SAMPLE_COLUMNS(RECORD_COLUMN_RESERVE)
#undef RECORD_COLUMN_RESERVE
    int i = 0;
    int j = 0;
    while (i < other.size() || j < size()) {
        const bool fromOther = j >= size() || (i < other.size() && other.time.at(i) <= time.at(j));
        const RecordColumns &from = fromOther ? other : *this;
        const int k = fromOther ? i++ : j++;
        merged.time.append(from.time.at(k));
#define RECORD_COLUMN_TAKE(column, field) merged.column.append(from.column.at(k));
        RECORD_SAMPLE_COLUMNS(RECORD_COLUMN_TAKE)
#undef RECORD_COLUMN_TAKE
    }
    *this = merged;
}
