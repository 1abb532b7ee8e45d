// JsonFwd.h — the two names a configuration record's header needs to declare how it is read.
//
//   struct RangedValue {
//       int min = 0;
//       static const FieldTable<RangedValue>& JsonFields();   // defined with JsonRead.h
//       void AfterRead(ReadContext& ctx);                       // optional
//   };
//
// Keeping the JSON library out of record headers keeps every includer of GameData light.
#pragma once

namespace zaridid {

class ReadContext;
template <class T>
struct FieldTable;

}  // namespace zaridid
