#include "fieldbus/InterfaceSetupEtherNETDlgModel.h"

#include "command/ValveEnumDef.h"
#include "command/ValveSProvider.h"

#include <QStringList>

using Model = InterfaceSetupEtherNETDlgModel;

namespace {
QString dotted(int a, int b, int c, int d)
{
    return QStringLiteral("%1.%2.%3.%4").arg(a).arg(b).arg(c).arg(d);
}
} // namespace

Model::InterfaceSetupEtherNETDlgModel(QObject *parent)
    : InterfaceSerialSetupDlgModel(ValveEnumDef::INTERFACE_ETHERNET, StepWriteRS232, StepReadRS232, true, parent)
{
    ValveSProvider *p = provider();
#define ETHERNET_SETUP_DLG_CONNECT_READ_PREFIXED(item, ...) \
    connect(p, &ValveSProvider::signalEventReaded##item, this, &Model::onValveReaded##item);
#define ETHERNET_SETUP_DLG_CONNECT_TEXT(builder, handler, ...) \
    connect(p, &ValveSProvider::signalEvent##handler, this, &Model::onValve##handler);
    VALVE_ETHERNET_ATTRIBUTES(ETHERNET_SETUP_DLG_CONNECT)
#undef ETHERNET_SETUP_DLG_CONNECT_READ_PREFIXED
#undef ETHERNET_SETUP_DLG_CONNECT_TEXT
    setStep(StepReadIp);
}

Model::~InterfaceSetupEtherNETDlgModel()
{
    // The token goes first, so nothing of this model is asked again by the reload.
    provider()->releaseRequester(requester());
    provider()->reLoad();
}

void Model::setStep(int step)
{
    showSetupStep(step, StepReadIp, StepReady);
}

void Model::requestStep(int step)
{
    ValveSProvider *p = provider();
    void *r = requester();
    switch (step) {
    case 0: p->setInterfaceEthernetIP(mWriteText[InterfaceEthernetIP], r, 0); break;
    case 1: p->setInterfaceEthernetSubnet(mWriteText[InterfaceEthernetSubnet], r, 0); break;
    case 2: p->setInterfaceEthernetGateway(mWriteText[InterfaceEthernetGateway], r, 0); break;
    case 3: p->setInterfaceEthernetDHCP(mWriteText[InterfaceEthernetDHCP], r, 0); break;
    case 4: p->setInterfaceEthernetPort01(mWriteText[InterfaceEthernetPort01], r, 0); break;
    case 5: p->setInterfaceEthernetPort02(mWriteText[InterfaceEthernetPort02], r, 0); break;
    case 9: p->readInterfaceEthernetIP(r, 0); break;
    case 10: p->readInterfaceEthernetSubnet(r, 0); break;
    case 11: p->readInterfaceEthernetGateway(r, 0); break;
    case 12: p->readInterfaceEthernetDHCP(r, 0); break;
    case 13: p->readInterfaceEthernetPort01(r, 0); break;
    case 14: p->readInterfaceEthernetPort02(r, 0); break;
    default:
        if (step >= StepWriteRS232 && step < StepReadIp)
            sendSerialStep(step - StepWriteRS232);
        else if (step >= StepReadRS232 && step < StepReady)
            sendSerialStep(step - StepReadRS232 + 3);
        break;
    }
}

void Model::onCommandApply(int ip01, int ip02, int ip03, int ip04, int subnet01, int subnet02, int subnet03,
                           int subnet04, int gateway01, int gateway02, int gateway03, int gateway04, int dhcpIdx,
                           int port01, int port02, int terminationIdx, int commandSetIdx, int secondAnswerIdx,
                           int diOpenValveIdx, int diCloseValveIdx, int posRangeIdx, int pressureRange)
{
    // The serial line codes and the RS485 mode, duplex and address go out as 0.
    const int values[kValues] = {0,
                                 0,
                                 0,
                                 0,
                                 0,
                                 0,
                                 0,
                                 terminationIdx,
                                 posRangeIdx,
                                 pressureRange,
                                 commandSetIdx,
                                 secondAnswerIdx,
                                 diOpenValveIdx,
                                 diCloseValveIdx};
    if (!takeApply(values))
        return;
    mWriteText[InterfaceEthernetIP] = dotted(ip01, ip02, ip03, ip04);
    mWriteText[InterfaceEthernetSubnet] = dotted(subnet01, subnet02, subnet03, subnet04);
    mWriteText[InterfaceEthernetGateway] = dotted(gateway01, gateway02, gateway03, gateway04);
    mWriteText[InterfaceEthernetDHCP] = dhcpIdx != 0 ? QStringLiteral("y") : QStringLiteral("n");
    mWriteText[InterfaceEthernetPort01] = QString::number(port01);
    mWriteText[InterfaceEthernetPort02] = QString::number(port02);
    setStep(StepWriteIp);
}

bool Model::anyFlagged() const
{
    return InterfaceSerialSetupDlgModel::anyFlagged() || mErrIp || mErrSubNet || mErrGateway || mErrDHCP ||
        mErrPort01 || mErrPort02;
}

void Model::takeAttribute(const ValveResponseSimpleValueDto &dto, Attribute attribute)
{
    const int step = StepReadIp + attribute;
    if (!takeRead(dto, step))
        return;
    if (isApplied())
        flagAttribute(attribute, dto.mValue != mWriteText[attribute]);
    else
        showAttribute(attribute, dto.mValue);
    setStep(step + 1);
}

void Model::showAttribute(Attribute attribute, const QString &text)
{
    switch (attribute) {
    case InterfaceEthernetIP:
    case InterfaceEthernetSubnet:
    case InterfaceEthernetGateway: {
        // An address with fewer parts leaves the later octets as they were; a part that is no
        // number reads 0.
        const QStringList parts = text.split(QLatin1Char('.'));
        for (int i = 0; i < 4 && i < parts.size(); ++i)
            setOctet(attribute * 4 + i, parts.at(i).toInt());
        break;
    }
    case InterfaceEthernetDHCP: setDHCPIdx(text == QLatin1String("y") ? 1 : 0); break;
    case InterfaceEthernetPort01: setPort01(text.toInt()); break;
    case InterfaceEthernetPort02: setPort02(text.toInt()); break;
    default: break;
    }
}

void Model::setOctet(int i, int value)
{
    switch (i) {
    case 0: setIp01(value); break;
    case 1: setIp02(value); break;
    case 2: setIp03(value); break;
    case 3: setIp04(value); break;
    case 4: setSubNet01(value); break;
    case 5: setSubNet02(value); break;
    case 6: setSubNet03(value); break;
    case 7: setSubNet04(value); break;
    case 8: setGateway01(value); break;
    case 9: setGateway02(value); break;
    case 10: setGateway03(value); break;
    case 11: setGateway04(value); break;
    default: break;
    }
}

void Model::flagAttribute(Attribute attribute, bool differs)
{
    switch (attribute) {
    case InterfaceEthernetIP: setErrIp(differs); break;
    case InterfaceEthernetSubnet: setErrSubNet(differs); break;
    case InterfaceEthernetGateway: setErrGateway(differs); break;
    case InterfaceEthernetDHCP: setErrDHCP(differs); break;
    case InterfaceEthernetPort01: setErrPort01(differs); break;
    case InterfaceEthernetPort02: setErrPort02(differs); break;
    default: break;
    }
}

// clang-format off
#define ETHERNET_SETUP_DLG_SLOT_BODIES_READ_PREFIXED(item, cmd, prefix, len, record, parse) \
    void Model::onValveReaded##item(record dto) { takeAttribute(dto, item); }
#define ETHERNET_SETUP_DLG_SLOT_BODIES_TEXT(builder, handler, ...) \
    void Model::onValve##handler(ValveResponseDto dto) { takeWrite(dto, StepWriteIp + Write##handler); }
VALVE_ETHERNET_ATTRIBUTES(ETHERNET_SETUP_DLG_SLOT_BODIES)
#undef ETHERNET_SETUP_DLG_SLOT_BODIES_READ_PREFIXED
#undef ETHERNET_SETUP_DLG_SLOT_BODIES_TEXT
// clang-format on
