// Arbitrary bytes as a walk-test plan file: the reader must never crash; a
// refusal says why and falls back to the default plan; what it accepts stays
// within what an installer may set, and writes and reads back equal.
#include "WalkTest.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), int(size));
    const WalkPlanRead r = ParseWalkPlan(bytes, QStringLiteral("walk-test.json"));
    if (!r.ok) {
        if (r.error.isEmpty() || !(r.plan == WalkPlan::Default())) abort();
        return 0;
    }
    const WalkPlan& p = r.plan;
    if (p.crossings.size() > WalkPlan::kMaxCrossings) abort();
    for (const QString& name : p.crossings)
        if (name.trimmed().isEmpty() || name.size() > WalkPlan::kMaxNameLength) abort();
    if (!(p.timeoutSeconds >= WalkPlan::kMinTimeout && p.timeoutSeconds <= WalkPlan::kMaxTimeout))
        abort();
    if (!(p.marginLimit >= 0 && p.marginLimit <= WalkPlan::kMaxMarginLimit)) abort();
    if (!(p.quietSeconds >= WalkPlan::kMinQuiet && p.quietSeconds <= WalkPlan::kMaxQuiet)) abort();
    const WalkPlanRead again = ParseWalkPlan(WalkPlanToJson(p), QStringLiteral("x"));
    if (!again.ok || !(again.plan == p)) abort();
    return 0;
}
