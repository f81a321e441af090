#pragma once
// A PdfService that records what it was asked and answers as the test says: print runs the
// layout for the given format and keeps its bytes, share gives `shareAnswer` (empty: cancelled).
#include "core/utils/ui/pdf_service.h"

#include <QList>

namespace merivane::test {

class FakePdfService : public PdfService {
public:
    struct Printed {
        QString name;
        QByteArray bytes;
    };
    struct Shown {
        QString name;
        QByteArray bytes;
    };
    PdfPageSetup printFormat = PdfPageSetup::a4();
    bool printAnswer = true;
    QString shareAnswer = QStringLiteral("/tmp/shared.pdf");
    QList<Printed> printed;
    QList<Shown> previewed, shared;

    QCoro::Task<bool> print(QWidget*, QString name, PdfLayout layout) override
    {
        auto laying = layout(printFormat);
        QByteArray bytes = co_await std::move(laying);
        if (printAnswer)
            printed.append({name, bytes});
        co_return printAnswer;
    }
    QCoro::Task<> preview(QWidget*, QString name, QByteArray bytes) override
    {
        previewed.append({name, bytes});
        co_return;
    }
    QCoro::Task<QString> share(QWidget*, QString name, QByteArray bytes) override
    {
        shared.append({name, bytes});
        co_return shareAnswer;
    }
};

} // namespace merivane::test
