#include "fieldbus/InterfaceSetupEtherCATDlgModel.h"

#include "base/AppPaths.h"
#include "command/ValveSProvider.h"
#include "fieldbus/EtherCATDescription.h"

#include <QDebug>

#include <cmath>

using Model = InterfaceSetupEtherCATDlgModel;

Model::InterfaceSetupEtherCATDlgModel(QObject *parent) : FieldbusSetupDlgModel(kReadStep, parent)
{
    ValveSProvider *p = provider();
    connect(p, &ValveSProvider::signalEventReadedInterfaceCfgEthCATDevID, this,
            &Model::onValveReadedInterfaceCfgEthCATDevID);
    connect(p, &ValveSProvider::signalEventReadedInterfaceCfgEthCATPDODataType, this,
            &Model::onValveReadedInterfaceCfgEthCATPDODataType);
    connect(p, &ValveSProvider::signalEventReadedInterfaceCfgEthCATPDORange, this,
            &Model::onValveReadedInterfaceCfgEthCATPDORange);
    connect(p, &ValveSProvider::signalEventWrittenInterfaceCfgEthCATPDODataType, this,
            &Model::onValveWrittenInterfaceCfgEthCATPDODataType);
    connect(p, &ValveSProvider::signalEventWrittenInterfaceCfgEthCATPDORange, this,
            &Model::onValveWrittenInterfaceCfgEthCATPDORange);
    for (int i = 0; i < kItems; ++i) {
        auto *item = new InterfaceSetupEthCATItemModel(this);
        connect(item, &InterfaceSetupEthCATItemModel::signalEventChangedIsEdit, this, &Model::onEditItem);
        mItems << item;
    }
    setStep(kReadStep);
}

Model::~InterfaceSetupEtherCATDlgModel()
{
    provider()->releaseRequester(requester());
    provider()->reLoad();
}

InterfaceSetupEthCATItemModel *Model::onCommandGetPDOItem(int idx)
{
    return idx >= 0 && idx < mItems.size() ? mItems.at(idx) : &mDefaultItem;
}

int Model::stepItem() const
{
    if (step() >= kItemReadStep && step() < kReadyStep)
        return step() - kItemReadStep;
    if (step() >= kItemWriteStep && step() < kReadStep)
        return step() - kItemWriteStep;
    return 0;
}

bool Model::isItemReply(const ValveResponseDto &dto) const
{
    return dto.mCommand.mid(4, 2).toInt() == stepItem();
}

bool Model::skips(int step) const
{
    if (step == 0 || (isApplied() && step == kReadStep))
        return unchanged(DIFunction, DIInput);
    if (step == 1 || (isApplied() && step == kReadStep + 1))
        return unchanged(DOFunction, DOOutput);
    if (isApplied() && step == kReadStep + 2)
        return unchanged(Own, Own);
    const InterfaceSetupEthCATItemModel *item = nullptr;
    if (step >= kItemWriteStep && step < kReadStep)
        item = mItems.at(step - kItemWriteStep);
    else if (isApplied() && step >= kItemReadStep && step < kReadyStep)
        item = mItems.at(step - kItemReadStep);
    return item && !item->getIsEdit() && !item->hasError();
}

void Model::setStep(int step)
{
    while (step < kReadyStep && skips(step))
        ++step;
    if (step >= kReadyStep) {
        // Recomputed once the last item's replies are in, so item 11 counts too.
        setIsEdit(anyError());
        finishSteps(kReadyStep);
        if (!isApplied())
            emit signalEventCompletedLoad();
        return;
    }
    runStep(step, step < kReadStep ? QStringLiteral("writting") : QStringLiteral("loading"), step * 100 / kReadyStep);
}

void Model::requestStep(int step)
{
    ValveSProvider *p = provider();
    if (step < kItemWriteStep) {
        sendDiDoWrite(step);
    } else if (step < kReadStep) {
        const int k = step - kItemWriteStep;
        InterfaceSetupEthCATItemModel *item = mItems.at(k);
        qDebug().noquote() << QStringLiteral("[mivu_debug][%1]is edit = %2")
                                  .arg(QLatin1String(Q_FUNC_INFO), item->getIsEdit() ? "true" : "false");
        p->setInterfaceConfigEthCATPDODataType(k, item->getDataType(), requester(), 0);
        p->setInterfaceConfigEthCATPDORange(k, QStringLiteral("%1to%2").arg(item->getRangeFrom(), item->getRangeTo()),
                                            requester(), 0);
    } else if (step == kReadStep) {
        p->readInterfaceConfigEthCATDi(requester(), 0);
    } else if (step == kReadStep + 1) {
        p->readInterfaceConfigEthCATDo(requester(), 0);
    } else if (step == kReadStep + 2) {
        p->readInterfaceConfigEthCATDevID(requester(), 0);
    } else if (step < kReadyStep) {
        const int k = step - kItemReadStep;
        InterfaceSetupEthCATItemModel *item = mItems.at(k);
        qDebug().noquote() << QStringLiteral("[mivu_debug][%1]is edit = %2")
                                  .arg(QLatin1String(Q_FUNC_INFO), item->getIsEdit() ? "true" : "false");
        item->setIsEdit(false);
        p->readInterfaceConfigEthCATPDODataType(k, requester(), 0);
        p->readInterfaceConfigEthCATPDORange(k, requester(), 0);
    }
}

void Model::onCommandApply(int diFunction, int diMode, int diInput, int doFunction, int doMode, int doOutput, int devID)
{
    if (takeApply({diFunction, diMode, diInput, doFunction, doMode, doOutput, devID}, 99999))
        setStep(0);
}

void Model::setPDOItemDataType(int index, int dataType)
{
    InterfaceSetupEthCATItemModel *item = onCommandGetPDOItem(index);
    if (isApplied()) {
        item->setErrDataType(dataType != item->getDataType());
        if (dataType != item->getDataType())
            item->setIsEdit(true);
    } else {
        item->setIsEdit(false);
        item->setDataType(dataType);
        item->setIsEdit(false);
    }
    qDebug() << "[mivu_debug]["
             << "void InterfaceSetupEtherCATDlgModel::setPDOItemDataType(int, int)"
             << "]after : " << (item->getIsEdit() ? "true" : "false");
}

void Model::setPDOItemRange(int index, QString from, QString to)
{
    InterfaceSetupEthCATItemModel *item = onCommandGetPDOItem(index);
    if (!isApplied()) {
        item->setRangeFrom(from);
        item->setRangeTo(to);
        item->setIsEdit(false);
        return;
    }
    auto differs = [](const QString &a, const QString &b) { return std::fabs(a.toDouble() - b.toDouble()) >= 0.00001; };
    item->setErrRangeFrom(differs(item->getRangeFrom(), from));
    item->setErrRangeTo(differs(item->getRangeTo(), to));
    if (item->getErrRangeFrom() || item->getErrRangeTo())
        item->setIsEdit(true);
}

bool Model::anyError() const
{
    if (anyValueFlagged())
        return true;
    for (const InterfaceSetupEthCATItemModel *item : mItems)
        if (item->hasError())
            return true;
    return false;
}

void Model::onValveReadedInterfaceCfgEthCATDevID(ValveResponseInterfaceConfigEthCATDevIDDto dto)
{
    if (!takeReadReply(dto, kReadStep + 2))
        return;
    // Shown also in a verification: the device ID is only read.
    setDevID(dto.mDevID);
    rememberRead(Own, dto.mDevID);
    setStep(kReadStep + 3);
}

void Model::onValveReadedInterfaceCfgEthCATPDODataType(ValveResponseInterfaceConfigEthCATPDODataTypeDto dto)
{
    const int s = step();
    if (s < kItemReadStep || !isItemReply(dto) || !takeReadReply(dto, s))
        return;
    setPDOItemDataType(stepItem(), dto.mDataType == 1 ? 1 : 0);
}

void Model::onValveReadedInterfaceCfgEthCATPDORange(ValveResponseInterfaceConfigEthCATPDORangeDto dto)
{
    const int s = step();
    if (s < kItemReadStep || !isItemReply(dto) || !takeReadReply(dto, s))
        return;
    setPDOItemRange(stepItem(), dto.mRangeFrom, dto.mRangeTo);
    setStep(s + 1);
}

void Model::onValveWrittenInterfaceCfgEthCATPDODataType(ValveResponseDto dto)
{
    const int s = step();
    if (s < kItemWriteStep || s >= kReadStep || !isItemReply(dto) || !takeWriteReply(dto, s))
        return;
    if (!dto.mIsSucc)
        setErrMsg2(dto.mErrMsg);
}

void Model::onValveWrittenInterfaceCfgEthCATPDORange(ValveResponseDto dto)
{
    const int s = step();
    if (s < kItemWriteStep || s >= kReadStep || !isItemReply(dto))
        return;
    takeWrite(dto, s);
}

void Model::onCommandExportXML(QString filePath)
{
    QList<int> dataTypes;
    for (int k = 0; k < kPdoItems; ++k)
        dataTypes << mItems.at(k)->getDataType();
    QString error;
    switch (EtherCATDescription::exportFile(AppPaths::installDir() + QStringLiteral("/ref_sample/ethercat_sample.XML"),
                                            AppPaths::localPathFromUrl(filePath), dataTypes, &error)) {
    case EtherCATDescription::Result::Written: return;
    case EtherCATDescription::Result::OutputFailed: setErrMsg2(QStringLiteral("export failed(1)")); return;
    case EtherCATDescription::Result::TemplateMissing: setErrMsg2(QStringLiteral("export failed(2)")); return;
    case EtherCATDescription::Result::TemplateLacks:
        setErrMsg2(QStringLiteral("export failed(2): %1").arg(error));
        return;
    }
}
