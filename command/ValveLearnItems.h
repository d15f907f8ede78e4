#pragma once

// Hand-laid tables: one row a line.
// clang-format off

// The learn family's requests, each once:
//   REQ(Request, command head, reply prefix is the whole command (1) or none (0), minimum payload,
//       main handler, status handler first (1))
// A request's command is its head followed by the caller's argument ("u:" + "007").
#define VALVE_LEARN_REQUESTS(REQ) \
    REQ(LearnRun,        "L:",   0, 0, staticProcWrittenLearn,      1) \
    REQ(LearnStatus,     "i:32", 1, 8, staticProcReadLearnStatus,   0) \
    REQ(LearnParamRead,  "u:",   1, 8, staticProcReadLearnParam,    0) \
    REQ(LearnParamWrite, "d:",   0, 0, staticProcWrittenLearnParam, 1) \
    REQ(LearnReset,      "f:02", 0, 0, staticProcWrittenLearnReset, 1)

// The learn replies that carry a record of their own:
//   READ(Item, record) -> staticProcRead<Item>, procRead<Item>, signalEventReaded<Item>(record)
// The pressure-limit handler has no request of its own; it is there for whoever sends one.
#define VALVE_LEARN_READS(READ) \
    READ(LearnStatus,        ValveResponseLearnStatusDto) \
    READ(LearnParam,         ValveResponseLearnParamDto) \
    READ(LearnPressureLimit, ValveResponseLearnPressureLimitDto)
// clang-format on
