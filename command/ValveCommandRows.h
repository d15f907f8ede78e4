#pragma once

// The row kinds of the command tables. A family table is a macro of one argument X; each row
// is X##_<KIND>(...), so an expansion defines the kinds it needs (all of them, empty ones too):
//   X##_READ(Item, command, minimum payload length, record, signal, parser, cache, store)
//       read<Item>(requester, tag), staticProcRead<Item> and procRead<Item> are generated.
//       The reply prefix is the command. On a good reply parser(payload, record) fills the
//       record and store keeps it: store(record), or a cached value's update<Name>, given the
//       record's mValue; cache Any (whoever asked), Own (the provider's own requests), Load (the
//       provider's load step only) or None. The provider's own requests
//       drive the load chain; any other requester gets signalEventReaded<signal>(record).
//   X##_READ_AS(Item, Reply, command, minimum payload length, record, parser, log)
//       read<Item>(requester, tag); the handler pair is staticProcRead<Reply> / procRead<Reply>
//       and the signal signalEventReaded<Reply>, otherwise as READ with cache None. log Log:
//       the builder logs its signature.
//   X##_READ_INDEXED(Item, Reply, head, width, minimum payload length, record, parser)
//       read<Item>(int index, requester, tag) sends head + the index zero-padded to width (also
//       the reply prefix); an index outside its field is not sent, the requester gets a failed
//       reply. Handlers and signal are named by Reply, as for READ_AS.
//   X##_READ_OWN(Item, command, minimum payload length, record, signal)
//       builder and static twin generated; procRead<Item> has rules of its own.
//   X##_ACTION(builder, handler, command, status)      builder(requester, tag)
//   X##_SWITCH(builder, handler, head, status)         builder(bool on, ...): head + "01" / "00"
//   X##_NUMBER(builder, handler, head, width, status)  builder(qlonglong value, ...): head + the
//       value zero-padded to width, minus sign first; a value wider than its field is not sent.
//       Width 0: the value in plain decimal, never refused
//   X##_TEXT(builder, handler, head, status, log)      builder(QString value, ...): head + the
//       text as given; log: the prefix of the builder's log line (signature and command), or
//       nullptr for none
//   X##_WRITE_INDEXED(builder, handler, head, width, type, form, status, log)
//       builder(int index, type value, ...): head + the index zero-padded to width + form(value),
//       form(value, &ok) giving the value's text; an index outside its field or a value form
//       refuses is not sent. log: the prefix of the builder's log line (signature and command),
//       or nullptr for none
//   X##_WRITE_OWN(builder, handler, status)            a builder with rules of its own
//   X##_WRITE_VALUE(builder, handler, head, type, form, status, log)
//       builder(type value, ...): head + form(value), form(value, &ok) giving the value's text; a
//       value form refuses is not sent. log: the prefix of the builder's log line (signature, "]"
//       and command), or nullptr for none
//   X##_READ_PREFIXED(Item, command, reply prefix, minimum payload length, record, parser)
//       as READ with cache None and the signal named by Item, for a reply that begins with the
//       prefix rather than the whole command
// A write's reply goes to staticProc<handler> (WrittenOpenPosition, WriteAccess ...); status is Status when the status
// handler runs first (the valve may answer with its status line), NoStatus otherwise.
