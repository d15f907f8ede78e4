#pragma once

// Hand-laid tables: one row a line.
// clang-format off

#include "command/ValveCommandRows.h"

// Learn runs and the learned data set (row kinds in ValveCommandRows.h): the run, "L:" and the
// limit in eight digits (nothing follows it, so a longer number keeps all its digits); its
// status; one entry of the learned table read by its three-digit index, or written as its
// text (index and value, "04200012345"); the reset of the table. No reply touches the cache.
// The pressure-limit reply has a handler but no request (ValveSProviderLearn.cpp).
#define VALVE_LEARN_COMMANDS(X) \
    X##_WRITE_VALUE(learnRun, WrittenLearnRun, "L:", int, ValveCommandText::paddedOrWhole<8>, Status, "[") \
    X##_READ(LearnStatus, "i:32", 8, ValveResponseLearnStatusDto, LearnStatus, ValveReplyParsers::learnStatus, None, keep) \
    X##_READ_INDEXED(LearnParam, LearnParam, "u:", 3, 8, ValveResponseLearnParamDto, ValveReplyParsers::echoedLearnParam) \
    X##_WRITE_VALUE(setLearnParam, WrittenLearnParam, "d:", QString, ValveCommandText::asGiven, Status, nullptr) \
    X##_ACTION(resetLearnParams, WrittenLearnReset, "f:02", Status)
// clang-format on
