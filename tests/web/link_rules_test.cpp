// SPDX-License-Identifier: GPL-3.0-or-later
// The link rules as tables of addresses: picture links, typed addresses, what each origin
// may reach.
#include "support/fifo_watch.h"
#include "support/qt_printers.h"
#include "web/link_rules.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const QString prefix = QStringLiteral("http://images.example/imgres?imgurl=");

// What the web pane does with a followed address: the picture address it downloads, or empty
// when the navigation goes on.
QString downloadedFor(const QString &address)
{
    const QString target = web::unwrapImageSearchLink(address, prefix);
    return web::isPictureLink(target) ? target : QString();
}

} // namespace

TEST(LinkRules, PictureLinksAndImageSearchUnwrapping)
{
    struct Case
    {
        const char *address;
        const char *downloaded; // empty: shown as a page
    };
    const Case cases[] = {
        {"http://site/a/photo.jpg", "http://site/a/photo.jpg"},
        {"http://site/a/PHOTO.JPEG", "http://site/a/PHOTO.JPEG"},
        {"http://site/a/photo.JpG", "http://site/a/photo.JpG"},
        {"http://site/photo.jpg?size=2", ""},
        {"http://site/notajpg", "http://site/notajpg"}, // no dot needed
        {"http://site/xjpeg", "http://site/xjpeg"},
        {"http://site/photo.jpe", ""},
        {"http://site/page.htm", ""},
        {"jpg", "jpg"},
        {"", ""},
        // Image search results: the target up to the first "&" or "=".
        {"http://images.example/imgres?imgurl=http://x/pic.jpg&w=300", "http://x/pic.jpg"},
        {"http://images.example/imgres?imgurl=http://x/pic.jpg", "http://x/pic.jpg"},
        {"http://images.example/imgres?imgurl=http://x/x.cgi?id=7.jpg", ""},
        {"http://images.example/imgres?imgurl=http://x/a%20b.JPEG&h=1", "http://x/a%20b.JPEG"},
        {"http://images.example/imgres?imgurl=", ""},
        {"http://images.example/imgres?imgurl=&x=a.jpg", ""},
        // The prefix is compared exactly: another case or scheme is an ordinary address.
        {"HTTP://images.example/imgres?imgurl=http://x/pic.jpg&w=300", ""},
        {"https://images.example/imgres?imgurl=http://x/pic.jpg&w=3.jpg",
         "https://images.example/imgres?imgurl=http://x/pic.jpg&w=3.jpg"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(downloadedFor(QString::fromUtf8(c.address)), QString::fromUtf8(c.downloaded))
            << c.address;
    EXPECT_EQ(web::imageSearchPrefix(QStringLiteral("images.example")), prefix);
}

TEST(LinkRules, HomeSitePagesAreMatchedExactly)
{
    const QString base = QStringLiteral("http://home.example/puzzles");
    EXPECT_EQ(web::homeSitePages(base),
              (QStringList{base + "/pindrel_v2.htm", base + "/pindrel.htm",
                           base + "/pd_contact.htm", base + "/pd_search.htm"}));
    struct Case
    {
        const char *address;
        bool home;
    };
    const Case cases[] = {
        {"http://home.example/puzzles/pindrel_v2.htm", true},
        {"http://home.example/puzzles/pd_search.htm", true},
        {"http://home.example/puzzles/PINDREL.htm", false},
        {"http://home.example/puzzles/pindrel_v2.htm?x=1", false},
        {"http://home.example/puzzles/other.htm", false},
        {"http://home.example/pindrel.htm", false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(web::isHomeSitePage(QString::fromUtf8(c.address), base), c.home) << c.address;
}

TEST(LinkRules, TypedAddressesAreReadAsABrowserReadsThem)
{
    const std::pair<const char *, const char *> cases[] = {
        {"127.0.0.1:8080/a.jpg", "http://127.0.0.1:8080/a.jpg"},
        {"example.org/a.jpg", "http://example.org/a.jpg"},
        {"  https://example.org/a.jpg ", "https://example.org/a.jpg"},
        {"http://127.0.0.1/a%20b.jpg?x=1", "http://127.0.0.1/a%20b.jpg?x=1"},
        {"/tmp/pics/fifo#.jpg", "file:///tmp/pics/fifo%23.jpg"},
        {"file:///tmp/pics/a.jpg", "file:///tmp/pics/a.jpg"},
    };
    for (const auto &[typed, read] : cases)
        EXPECT_EQ(web::typedAddress(QString::fromUtf8(typed)).toString(QUrl::FullyEncoded),
                  QString::fromUtf8(read))
            << typed;
}

TEST(LinkRules, AddressesAreShownWithoutTheirUserInformation)
{
    const std::pair<const char *, const char *> cases[] = {
        {"http://user:s3cret@127.0.0.1:8000/a.jpg", "http://127.0.0.1:8000/a.jpg"},
        {"https://user@example.org/a%20b.jpg?x=1#top", "https://example.org/a%20b.jpg?x=1#top"},
        {"http://:pw@example.org/a.jpg", "http://example.org/a.jpg"},
        // Without any, the address stays exactly as it came, its encoding included.
        {"http://127.0.0.1/a%20b.jpg?x=%41", "http://127.0.0.1/a%20b.jpg?x=%41"},
    };
    for (const auto &[address, shown] : cases)
        EXPECT_EQ(web::addressShown(QString::fromUtf8(address)), QString::fromUtf8(shown))
            << address;
}

TEST(LinkRules, PagesReachTheWebAndTheSiteFolderThePlayerAnyRegularFile)
{
    QTemporaryDir root;
    const QDir dir(root.path());
    ASSERT_TRUE(dir.mkpath("site/sub"));
    for (const char *name : {"site/page.htm", "site2.jpg", "outside.jpg"}) {
        QFile file(dir.filePath(QLatin1String(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << name;
    }
    ASSERT_TRUE(QFile::link(dir.filePath("outside.jpg"), dir.filePath("site/link.jpg")));
    FifoWatch fifo(dir.filePath("site/fifo#.jpg"));
    ASSERT_TRUE(fifo.created());
    const QString site = dir.filePath("site");
    const auto file = [&](const char *path) {
        return QUrl::fromLocalFile(dir.filePath(QLatin1String(path))).toString();
    };

    struct Case
    {
        QString address;
        bool page, typed;
    };
    const Case cases[] = {
        {"http://example.org/a.jpg", true, true},
        {"http:///a.jpg", false, false}, // no host
        {"ftp://example.org/a.jpg", false, false},
        {"data:image/jpeg;base64,AAAA", false, false},
        {file("site/page.htm"), true, true},
        {"file://" + site + "/sub/../page.htm", true, true},
        {file("outside.jpg"), false, true},
        {file("site2.jpg"), false, true},                    // beside the folder, not in it
        {"file://" + site + "/../outside.jpg", false, true}, // climbing out
        {file("site/link.jpg"), false, true},                // a link leading out
        {file("site/fifo#.jpg"), false, false},
        {file("site/sub"), false, false},
    };
    for (const Case &c : cases) {
        const QUrl url(c.address);
        EXPECT_EQ(web::isAllowedAddress(url, web::LinkOrigin::Page, site), c.page)
            << c.address.toStdString();
        EXPECT_EQ(web::isAllowedAddress(url, web::LinkOrigin::Typed, site), c.typed)
            << c.address.toStdString();
    }
    EXPECT_FALSE(fifo.openedForReading());
}
