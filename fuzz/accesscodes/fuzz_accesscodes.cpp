// Arbitrary bytes as the access-codes file. Whatever it holds, empty text
// matches nothing, and a well-formed entry appended for a code (taken from the
// input) makes that code match its role, ahead of the roles after it, while a
// different code does not.
#include "AccessCodes.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

using Role = AccessCodes::Role;

void Check(bool ok, const char* what) {
    if (ok) return;
    std::fprintf(stderr, "access codes invariant broken: %s\n", what);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray content(reinterpret_cast<const char*>(data), qsizetype(size));
    AccessCodes codes;
    codes.Parse(content);
    Check(codes.Match(QString()) == Role::None, "empty text matched");
    for (Role r : {Role::Normal, Role::Developer, Role::Close})
        if (!codes.Has(r))
            Check(codes.Match(QStringLiteral("x")) != r, "a role without entry matched");

    // The code: the input's first line (at most 24 bytes); the salt: its first
    // bytes, at least one (an entry without salt is malformed). The appended
    // entry is the last Developer key, so it counts.
    const qsizetype eol = content.indexOf('\n');
    QString code = QString::fromUtf8(content.left(qMin<qsizetype>(eol < 0 ? size : eol, 24)));
    if (code.isEmpty()) code = QStringLiteral("0");
    const QByteArray salt = size ? content.left(qsizetype(1 + size % 16)) : QByteArray("\x5a");
    const char* key =
        size % 2 ? "\n[AccessCodes]\nDeveloper=" : "\r\n[ACCESSCODES]\r\n developer = ";
    AccessCodes withCode;
    withCode.Parse(content + key + AccessCodes::MakeEntry(code, salt) + '\n');
    Check(withCode.Has(Role::Developer), "well-formed entry not taken");
    Check(withCode.Has(Role::Normal) == codes.Has(Role::Normal) &&
              withCode.Has(Role::Close) == codes.Has(Role::Close),
          "the appended entry changed another role");
    const Role r = withCode.Match(code);
    Check(r == Role::Developer || (r == Role::Normal && withCode.Has(Role::Normal)),
          "the code does not match its role");
    Check(withCode.Match(code + QLatin1Char('x')) != Role::Developer, "another code matched");
    return 0;
}
