/*
 * Checks how a mail is written to disk, turned into a mailto URL and handed to a system program.
 * Most tests inject a launcher that stores the argument lists and returns a chosen outcome, so
 * nothing is started. The composer answers through the main thread dispatcher, so a helper
 * composes, drains and returns the result. The process launcher is tested separately with real
 * programs.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/sdk/DesktopMailComposer.h"
#include "platform/sdk/MailtoUrl.h"
#include "platform/sdk/SdkTestSupport.h"

namespace vyr {
namespace {

using nlohmann::json;

class MailComposerTest : public test::SdkTest {
protected:
    std::filesystem::path MailFolder() const { return folder / "data" / "mail"; }

    // A launcher that records what it was asked to start instead of starting it.
    ProgramLauncher Recording(LaunchOutcome outcome) {
        // Captures the fixture, so a composer holding this launcher must not outlive the test. The
        // outcome is captured by value.
        return [this, outcome](const std::vector<std::string>& argv) {
            launches.push_back(argv);
            return outcome;
        };
    }

    // Drains before returning because the callback refers to the local result. A missing answer
    // fails the expectation and yields a default result.
    MailResult ComposeNow(DesktopMailComposer& composer, const MailMessage& mail) {
        std::optional<MailResult> result;
        composer.Compose(mail, [&](const MailResult& r) { result = r; });
        EXPECT_FALSE(result.has_value()) << "answered inside the call";
        MainThreadDispatcher::Drain();
        EXPECT_TRUE(result.has_value());
        return result.value_or(MailResult{});
    }

    // Only names log.txt without creating it. A test that wants the attachment must write the file
    // first.
    MailMessage SupportMail() const {
        return MailMessage{"support@example.com", "Vyr Android Support",
                           "Vyr version: 0.1.0\n\nHello, \n", folder / "log.txt", "Support"};
    }

    std::vector<std::vector<std::string>> launches;
};

TEST_F(MailComposerTest, TheMailIsWrittenWithItsFieldsAndHandedToTheHandlerWithoutAShell) {
    test::WriteText(folder / "log.txt", "IDFA:\n\nLog:\n[]");
    DesktopMailComposer composer(MailFolder(), Recording(LaunchOutcome::Started));
    const MailResult result = ComposeNow(composer, SupportMail());

    ASSERT_TRUE(result.success) << result.error;
    EXPECT_TRUE(result.handlerOpened);
    EXPECT_EQ(result.folder.parent_path(), MailFolder());
    // The name comes from the pinned clock: 12:30:15.250 on 1 May 2024 gives 20240501T123015Z,
    // with the milliseconds dropped.
    EXPECT_EQ(result.folder.filename(), "mail-20240501T123015Z");
    const json mail = json::parse(test::ReadText(result.folder / "mail.json"));
    EXPECT_EQ(mail["to"], "support@example.com");
    EXPECT_EQ(mail["subject"], "Vyr Android Support");
    EXPECT_EQ(mail["body"], "Vyr version: 0.1.0\n\nHello, \n");
    EXPECT_EQ(mail["title"], "Support");
    // The bare file name is stored, not the source path, because the copy lies next to mail.json.
    EXPECT_EQ(mail["attachment"], "log.txt");
    EXPECT_EQ(test::ReadText(result.folder / "log.txt"), "IDFA:\n\nLog:\n[]");

    ASSERT_EQ(launches.size(), 1u);
    // The URL is one whole argument. Each line feed in the body becomes %0D%0A, so the two after
    // the version give %0D%0A%0D%0A. The title and the attachment do not appear in it.
    EXPECT_EQ(launches[0],
              (std::vector<std::string>{
                  "xdg-open",
                  "mailto:support@example.com?subject=Vyr%20Android%20Support&body=Vyr%20version"
                  "%3A%200.1.0%0D%0A%0D%0AHello%2C%20%0D%0A"}));
    EXPECT_EQ(log.Messages(LogLevel::Info, "handed to the system mail handler").size(), 1u);
}

TEST_F(MailComposerTest, WithoutAHandlerTheLogSaysWhereTheMailIs) {
    DesktopMailComposer missing(MailFolder(), Recording(LaunchOutcome::NotFound));
    DesktopMailComposer headless(MailFolder(), ProgramLauncher{});
    DesktopMailComposer broken(MailFolder(), Recording(LaunchOutcome::Failed));
    MailMessage mail = SupportMail();
    // log.txt does not exist here, so the attachment is cleared to keep this test about the
    // launcher alone.
    mail.attachment.clear();
    for (DesktopMailComposer* composer : {&missing, &headless, &broken}) {
        const MailResult result = ComposeNow(*composer, mail);
        ASSERT_TRUE(result.success);
        EXPECT_FALSE(result.handlerOpened);
        EXPECT_TRUE(std::filesystem::exists(result.folder / "mail.json"));
        EXPECT_TRUE(log.Mentions("the mail is in " + result.folder.string()));
    }
    // Only missing and broken have a recording launcher. The one built for headless is empty, so
    // it adds no entry.
    EXPECT_EQ(launches.size(), 2u);
    // Three mails in the same second got three folders.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(MailFolder()),
                            std::filesystem::directory_iterator()),
              3);
    EXPECT_EQ(log.Messages(LogLevel::Warning, "could not be started").size(), 1u);
}

TEST_F(MailComposerTest, AMissingAttachmentIsLeftOutAndABadAddressWritesNothing) {
    DesktopMailComposer composer(MailFolder(), Recording(LaunchOutcome::Started));
    const MailResult withoutLog = ComposeNow(composer, SupportMail());  // log.txt never written
    ASSERT_TRUE(withoutLog.success);
    EXPECT_TRUE(
        json::parse(test::ReadText(withoutLog.folder / "mail.json"))["attachment"].is_null());
    EXPECT_EQ(log.Messages(LogLevel::Warning, "attachment cannot be read").size(), 1u);

    // The second address holds a line break followed by a further header line, which could add a
    // recipient if it were accepted.
    for (const char* address : {"", "support@example.com\r\nBcc: all@example.com"}) {
        MailMessage mail = SupportMail();
        mail.address = address;
        const MailResult refused = ComposeNow(composer, mail);
        EXPECT_FALSE(refused.success);
        EXPECT_FALSE(refused.error.empty());
        EXPECT_TRUE(refused.folder.empty());
    }
    // The one launch belongs to the first mail, so the refused addresses never reached the
    // handler.
    EXPECT_EQ(launches.size(), 1u);
}

TEST(MailtoUrlTest, NoTextCanAddOrChangeAFieldOfTheUrl) {
    // With & and = encoded, the text that looks like a second body field stays inside the body. An
    // existing CR LF pair stays one pair, and + is encoded because some readers take it for a
    // space.
    EXPECT_EQ(MailtoUrl::Build("a+b@x.org", "Hi & bye?", "x&body=evil\r\nz"),
              "mailto:a%2Bb@x.org?subject=Hi%20%26%20bye%3F&body=x%26body%3Devil%0D%0Az");
    // Encoding the ? keeps the address from starting the query early. Empty texts still get their
    // subject and body keys.
    EXPECT_EQ(MailtoUrl::Build("a@x.org?cc=b@y.org", "", ""),
              "mailto:a@x.org%3Fcc%3Db@y.org?subject=&body=");
    // Encoding works byte by byte, so the two UTF-8 bytes of one accented letter give two escapes.
    EXPECT_EQ(MailtoUrl::PercentEncode("\xC3\xA9t\xC3\xA9 100%"), "%C3%A9t%C3%A9%20100%25");
}

TEST_F(MailComposerTest, TheProcessLauncherPassesArgumentsLiterallyWithoutAShell) {
    // A shell would split, expand or choke on this name; the program must get it as it is.
    const std::string name = "it's a \"mail\" $(touch pwned) `id`; echo & x";
    const std::filesystem::path target = folder / name;
    ASSERT_EQ(ProcessLauncher::SpawnDetached({"touch", target.string()}), LaunchOutcome::Started);
    // The launch does not wait for the program to finish, so the file may appear a little later
    // and is polled for.
    EXPECT_TRUE(test::WaitUntil([&] { return std::filesystem::exists(target); }));
    // The relative path means the working directory, where a shell expanding the name would have
    // created this file. The single entry in the temp folder below shows that the name was not
    // split either.
    EXPECT_FALSE(std::filesystem::exists("pwned"));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()),
                            std::filesystem::directory_iterator()),
              1);

    // A bare name missing from the search path, a full path with no file and an empty argument
    // list all give the same outcome.
    EXPECT_EQ(ProcessLauncher::SpawnDetached({"vyr-no-such-program-xyz", "a"}),
              LaunchOutcome::NotFound);
    EXPECT_EQ(ProcessLauncher::SpawnDetached({(folder / "nothing").string()}),
              LaunchOutcome::NotFound);
    EXPECT_EQ(ProcessLauncher::SpawnDetached({}), LaunchOutcome::NotFound);
    EXPECT_FALSE(ProcessLauncher::FindOnPath("vyr-no-such-program-xyz").has_value());
    EXPECT_TRUE(ProcessLauncher::FindOnPath("touch").has_value());
}

}  // namespace
}  // namespace vyr
