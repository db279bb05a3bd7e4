// Renders the user guide, a Markdown file with pictures beside it, into one
// PDF file: A4 pages with margins, pictures scaled down to the text width,
// and a page number at the foot of every page.
//
//   GuideToPdf <guide.md> <out.pdf>

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextImageFormat>
#include <QUrl>

#include <algorithm>
#include <cstdio>

namespace {

// Every picture no wider than the text: a window's screenshot is wider than
// a page. Returns the number of pictures that could not be read.
int fitPictures(QTextDocument& Document, const QString& Folder, double TextWidth)
{
    int missing = 0;
    for (QTextBlock block = Document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.isValid() || !fragment.charFormat().isImageFormat())
                continue;
            QTextImageFormat image = fragment.charFormat().toImageFormat();
            const QImage picture(Folder + QLatin1Char('/') + image.name());
            if (picture.isNull()) {
                std::fprintf(stderr, "GuideToPdf: picture %s not found\n", qPrintable(image.name()));
                ++missing;
                continue;
            }
            Document.addResource(QTextDocument::ImageResource, QUrl(image.name()), picture);
            const double width = std::min<double>(picture.width(), TextWidth);
            image.setWidth(width);
            image.setHeight(width * picture.height() / picture.width());
            QTextCursor cursor(&Document);
            cursor.setPosition(fragment.position());
            cursor.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
            cursor.setCharFormat(image);
        }
    }
    return missing;
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: GuideToPdf <guide.md> <out.pdf>\n");
        return 2;
    }
    QFile source(QString::fromLocal8Bit(argv[1]));
    if (!source.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "GuideToPdf: cannot read %s\n", argv[1]);
        return 1;
    }
    const QString folder = QFileInfo(source).absolutePath();

    QPdfWriter pdf(QString::fromLocal8Bit(argv[2]));
    pdf.setTitle(QStringLiteral("Lumora User Guide"));
    pdf.setCreator(QStringLiteral("Lumora"));
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setPageMargins(QMarginsF(18, 18, 18, 22), QPageLayout::Millimeter);
    pdf.setResolution(96);

    QTextDocument document;
    document.setDefaultFont(QFont(QStringLiteral("DejaVu Sans"), 10));
    document.setBaseUrl(QUrl::fromLocalFile(folder + QLatin1Char('/')));
    document.setMarkdown(QString::fromUtf8(source.readAll()));
    const QRectF page = pdf.pageLayout().paintRectPixels(pdf.resolution());
    // room for the page number below the text
    const QSizeF text(page.width(), page.height() - 24);
    document.setPageSize(text);
    document.setDocumentMargin(0);
    if (fitPictures(document, folder, text.width()) > 0)
        return 1;

    QPainter painter(&pdf);
    if (!painter.isActive()) {
        std::fprintf(stderr, "GuideToPdf: cannot write %s\n", argv[2]);
        return 1;
    }
    const int pages = document.pageCount();
    for (int p = 0; p < pages; ++p) {
        if (p > 0)
            pdf.newPage();
        painter.save();
        painter.translate(0, -p * text.height());
        // a hair less than the page: the next page's first picture is not begun here
        document.drawContents(&painter, QRectF(0, p * text.height(), text.width(), text.height() - 1));
        painter.restore();
        painter.setFont(QFont(QStringLiteral("DejaVu Sans"), 8));
        painter.drawText(QRectF(0, text.height() + 6, text.width(), 18), Qt::AlignCenter,
                         QStringLiteral("Lumora User Guide - page %1 of %2").arg(p + 1).arg(pages));
    }
    return painter.end() ? 0 : 1;
}
