#pragma once

#include "command/ValveInterfaceIoCommands.h"
#include "fieldbus/InterfaceSerialSetupDlgModel.h"

#include <QString>

// Hand-laid tables: one row a line.
// clang-format off
#define ETHERNET_SETUP_DLG_PROPERTIES(X) \
    X(int, Ip01, ip01, 0) \
    X(int, Ip02, ip02, 0) \
    X(int, Ip03, ip03, 0) \
    X(int, Ip04, ip04, 0) \
    X(int, SubNet01, subNet01, 0) \
    X(int, SubNet02, subNet02, 0) \
    X(int, SubNet03, subNet03, 0) \
    X(int, SubNet04, subNet04, 0) \
    X(int, Gateway01, gateway01, 0) \
    X(int, Gateway02, gateway02, 0) \
    X(int, Gateway03, gateway03, 0) \
    X(int, Gateway04, gateway04, 0) \
    X(int, DHCPIdx, dhcpIdx, 0) \
    X(int, Port01, port01, 0) \
    X(int, Port02, port02, 0) \
    X(bool, ErrIp, errIp, false) \
    X(bool, ErrSubNet, errSubNet, false) \
    X(bool, ErrGateway, errGateway, false) \
    X(bool, ErrDHCP, errDHCP, false) \
    X(bool, ErrPort01, errPort01, false) \
    X(bool, ErrPort02, errPort02, false)
// The attribute rows (ValveInterfaceIoCommands.h): each read names an attribute, and its write
// follows it, so the n-th write is that of attribute n.
#define ETHERNET_SETUP_DLG_ATTRIBUTE_READ_PREFIXED(item, cmd, prefix, len, record, parse) item,
#define ETHERNET_SETUP_DLG_ATTRIBUTE_TEXT(builder, handler, head, status, log)
#define ETHERNET_SETUP_DLG_WRITE_READ_PREFIXED(item, cmd, prefix, len, record, parse)
#define ETHERNET_SETUP_DLG_WRITE_TEXT(builder, handler, head, status, log) Write##handler,
#define ETHERNET_SETUP_DLG_SLOTS_READ_PREFIXED(item, cmd, prefix, len, record, parse) void onValveReaded##item(record dto);
#define ETHERNET_SETUP_DLG_SLOTS_TEXT(builder, handler, head, status, log) void onValve##handler(ValveResponseDto dto);
// clang-format on

// Model of the Ethernet setup dialog: the module's network attributes (IP address, subnet mask,
// gateway, DHCP, two ports), written and read as texts, and its serial side (termination,
// ranges, command set, second answer, digital inputs).
//
// Steps 0 to 5 write the six attributes, 6 to 8 the serial side ("s:20" with the line codes 0,
// "s:22" with mode, duplex and address 0, "s:21"); 9 to 14 read the attributes, 15 to 17 the
// serial side; 18 is "ready". The load at construction runs the reads and announces
// signalEventCompletedLoad. A failed exchange is asked again; an item the module refuses keeps
// its shown value and the plan goes on. The texts read back are compared exactly as written.
// Closing the dialog reloads the provider's cache.
class InterfaceSetupEtherNETDlgModel : public InterfaceSerialSetupDlgModel
{
    Q_OBJECT
    ETHERNET_SETUP_DLG_PROPERTIES(DLG_PROPERTY)

public:
    // The attributes in table order: IP, subnet, gateway, DHCP, port 1, port 2.
    enum Attribute { VALVE_ETHERNET_ATTRIBUTES(ETHERNET_SETUP_DLG_ATTRIBUTE) kAttributes };
    enum AttributeWrite { VALVE_ETHERNET_ATTRIBUTES(ETHERNET_SETUP_DLG_WRITE) kAttributeWrites };
    static_assert(int(kAttributeWrites) == int(kAttributes), "every attribute is one read and one write");
    enum Step { StepWriteIp = 0, StepWriteRS232 = 6, StepReadIp = 9, StepReadRS232 = 15, StepReady = 18 };

    explicit InterfaceSetupEtherNETDlgModel(QObject *parent = nullptr);
    ~InterfaceSetupEtherNETDlgModel() override;

    ETHERNET_SETUP_DLG_PROPERTIES(DLG_GETTER)

signals:
    ETHERNET_SETUP_DLG_PROPERTIES(DLG_SIGNAL)

public slots:
    VALVE_ETHERNET_ATTRIBUTES(ETHERNET_SETUP_DLG_SLOTS)
    void onCommandApply(int ip01, int ip02, int ip03, int ip04, int subnet01, int subnet02, int subnet03, int subnet04,
                        int gateway01, int gateway02, int gateway03, int gateway04, int dhcpIdx, int port01, int port02,
                        int terminationIdx, int commandSetIdx, int secondAnswerIdx, int diOpenValveIdx,
                        int diCloseValveIdx, int posRangeIdx, int pressureRange);

protected:
    void setStep(int step) override;
    void requestStep(int step) override;
    bool anyFlagged() const override;
    // The line codes and the RS485 mode, duplex and address are not the module's: not shown.
    void showOwn(Value, int) override { }
    void flagOwn(Value, bool) override { }

private:
    ETHERNET_SETUP_DLG_PROPERTIES(DLG_SETTER)
    ETHERNET_SETUP_DLG_PROPERTIES(DLG_MEMBER)

    void takeAttribute(const ValveResponseSimpleValueDto &dto, Attribute attribute);
    void showAttribute(Attribute attribute, const QString &text);
    // Octet i (0 to 11) of the IP address, subnet mask and gateway in turn.
    void setOctet(int i, int value);
    void flagAttribute(Attribute attribute, bool differs);

    // What the last Apply wrote (before it: what the module is assumed to hold).
    QString mWriteText[kAttributes] = {QStringLiteral("000.000.000.000"),
                                       QStringLiteral("000.000.000.000"),
                                       QStringLiteral("000.000.000.000"),
                                       QStringLiteral("n"),
                                       QStringLiteral("501"),
                                       QStringLiteral("501")};
};
