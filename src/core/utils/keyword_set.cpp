/*
 * Joins all patterns into one regular expression when the set is constructed, so foundIn runs a
 * single search however many words there are.
 */
#include "core/utils/keyword_set.h"

#include <QStringList>

namespace merivane {

namespace {

QRegularExpression expressionOf(std::initializer_list<const char*> patterns)
{
    QStringList alternatives;
    for (const char* pattern : patterns)
        alternatives.append(QString::fromUtf8(pattern).replace(u' ', QStringLiteral("\\s+")));
    // Neither a letter nor a digit may touch the match on either side.
    const QString whole = QStringLiteral("(?<![\\p{L}\\p{N}])(?:%1)(?![\\p{L}\\p{N}])").arg(alternatives.join(u'|'));
    // With Unicode properties "\w" also covers letters such as "ë"; without them it would stop at
    // ASCII.
    QRegularExpression expression(whole, QRegularExpression::CaseInsensitiveOption
                                             | QRegularExpression::UseUnicodePropertiesOption);
    // Checked in debug builds only; elsewhere an invalid expression simply never matches.
    Q_ASSERT_X(expression.isValid(), "KeywordSet", qPrintable(expression.errorString()));
    return expression;
}

} // namespace

KeywordSet::KeywordSet(std::initializer_list<const char*> patterns)
    : expression_(expressionOf(patterns))
{
}

bool KeywordSet::foundIn(const QString& text) const
{
    return expression_.match(text).hasMatch();
}

} // namespace merivane
