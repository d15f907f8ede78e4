#pragma once

#include <QObject>
#include <QString>

// One process-data item of the EtherCAT setup dialog. Every setter emits only on a change;
// each but setIsEdit then marks the item edited.
class InterfaceSetupEthCATItemModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool mIsEdit READ getIsEdit WRITE setIsEdit NOTIFY signalEventChangedIsEdit)
    Q_PROPERTY(bool mErrDataType READ getErrDataType WRITE setErrDataType NOTIFY signalEventChangedErrDataType)
    Q_PROPERTY(bool mErrRangeFrom READ getErrRangeFrom WRITE setErrRangeFrom NOTIFY signalEventChangedErrRangeFrom)
    Q_PROPERTY(bool mErrRangeTo READ getErrRangeTo WRITE setErrRangeTo NOTIFY signalEventChangedErrRangeTo)
    Q_PROPERTY(int mDataType READ getDataType WRITE setDataType NOTIFY signalEventChangedDataType)
    Q_PROPERTY(QString mRangeFrom READ getRangeFrom WRITE setRangeFrom NOTIFY signalEventChangedRangeFrom)
    Q_PROPERTY(QString mRangeTo READ getRangeTo WRITE setRangeTo NOTIFY signalEventChangedRangeTo)

public:
    explicit InterfaceSetupEthCATItemModel(QObject *parent = nullptr) : QObject(parent) { }

    bool getIsEdit() const { return mIsEdit; }
    bool getErrDataType() const { return mErrDataType; }
    bool getErrRangeFrom() const { return mErrRangeFrom; }
    bool getErrRangeTo() const { return mErrRangeTo; }
    int getDataType() const { return mDataType; }
    QString getRangeFrom() const { return mRangeFrom; }
    QString getRangeTo() const { return mRangeTo; }
    bool hasError() const { return mErrDataType || mErrRangeFrom || mErrRangeTo; }

public slots:
    void setIsEdit(bool value);
    void setErrDataType(bool value);
    void setErrRangeFrom(bool value);
    void setErrRangeTo(bool value);
    void setDataType(int value);
    void setRangeFrom(QString value);
    void setRangeTo(QString value);

signals:
    void signalEventChangedIsEdit(bool value);
    void signalEventChangedErrDataType(bool value);
    void signalEventChangedErrRangeFrom(bool value);
    void signalEventChangedErrRangeTo(bool value);
    void signalEventChangedDataType(int value);
    void signalEventChangedRangeFrom(QString value);
    void signalEventChangedRangeTo(QString value);

private:
    template<typename T> void change(T &member, const T &value, void (InterfaceSetupEthCATItemModel::*notify)(T))
    {
        if (member == value)
            return;
        member = value;
        emit(this->*notify)(member);
        setIsEdit(true);
    }

    bool mIsEdit = false;
    bool mErrDataType = false;
    bool mErrRangeFrom = false;
    bool mErrRangeTo = false;
    int mDataType = 0;
    QString mRangeFrom = QStringLiteral("0");
    QString mRangeTo = QStringLiteral("1000000");
};
