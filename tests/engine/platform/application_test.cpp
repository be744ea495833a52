/*
 * Checks what the engine learns from and hands to a Linux system: the language from locale names
 * and variables, network reachability from routing tables, web addresses passed to a browser, and
 * a few defaults. The parsing functions are fed tables of text directly, while Application is used
 * through static settings that outlive a test. For that reason the tests that set a language, the
 * offline flag or a URL opener clear it before they end.
 */
#include "engine/platform/application.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace legion::test {
namespace {

TEST(SystemLanguage, ComesFromTheLocaleName) {
    struct Case {
        const char* locale;
        SystemLanguage language;
    };
    // In this table the region or script matters only for Chinese: zh_TW and Hant give
    // Traditional, zh_CN gives Simplified, and bare zh the general value. Both underscore and
    // hyphen separate the parts.
    const Case cases[] = {
        {"vi_VN.UTF-8", SystemLanguage::Vietnamese},
        {"en_US.UTF-8", SystemLanguage::English},
        {"de", SystemLanguage::German},
        {"pt_BR", SystemLanguage::Portuguese},
        {"nb_NO.UTF-8", SystemLanguage::Norwegian},
        {"sr_RS@latin", SystemLanguage::SerboCroatian},
        {"zh_CN.UTF-8", SystemLanguage::ChineseSimplified},
        {"zh_TW", SystemLanguage::ChineseTraditional},
        {"zh-Hant-HK", SystemLanguage::ChineseTraditional},
        {"zh", SystemLanguage::Chinese},
        {"C", SystemLanguage::Unknown},
        {"POSIX", SystemLanguage::Unknown},
        {"C.UTF-8", SystemLanguage::Unknown},
        {"", SystemLanguage::Unknown},
        {"xx_YY", SystemLanguage::Unknown},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SystemLanguageFromLocale(c.locale), c.language) << c.locale;
}

// Sets environment variables for one test and puts the old values back.
class ScopedEnv {
  public:
    void Set(const char* name, const char* value) {
        // getenv returns a pointer that a later setenv may invalidate, so the old value is copied
        // before the change. An empty optional records that the variable did not exist.
        const char* old = std::getenv(name);
        saved_.push_back({name, old ? std::optional<std::string>(old) : std::nullopt});
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~ScopedEnv() {
        // Undone last first: a variable set several times, as LC_ALL is below, has its earliest
        // saved value put back last, so it ends as it was before the test.
        for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
            if (it->second)
                setenv(it->first.c_str(), it->second->c_str(), 1);
            else
                unsetenv(it->first.c_str());
        }
    }

  private:
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

TEST(SystemLanguage, FollowsLocaleVariablesInPosixOrderUnlessSet) {
    ScopedEnv env;
    env.Set("LC_ALL", "");
    env.Set("LC_MESSAGES", "fr_FR.UTF-8");
    env.Set("LANG", "de_DE.UTF-8");
    // Drops any language set earlier, so that the variables are consulted. The changed answers
    // that follow show they are read afresh on each call.
    Application::SetSystemLanguage(std::nullopt);

    EXPECT_EQ(Application::GetSystemLanguage(), SystemLanguage::French);
    env.Set("LC_ALL", "vi_VN.UTF-8");
    EXPECT_EQ(Application::GetSystemLanguage(), SystemLanguage::Vietnamese);
    env.Set("LC_ALL", nullptr);
    env.Set("LC_MESSAGES", nullptr);
    EXPECT_EQ(Application::GetSystemLanguage(), SystemLanguage::German);

    Application::SetSystemLanguage(SystemLanguage::English);  // --lang English
    EXPECT_EQ(Application::GetSystemLanguage(), SystemLanguage::English);
    Application::SetSystemLanguage(std::nullopt);
}

TEST(SystemLanguage, NamesReadBackAndCommandLineFormsAreAccepted) {
    // Relies on the enumerators running without gaps from 0 with Unknown last; one placed after
    // Unknown would not be tested.
    for (int i = 0; i <= static_cast<int>(SystemLanguage::Unknown); ++i) {
        const auto language = static_cast<SystemLanguage>(i);
        EXPECT_EQ(ParseSystemLanguage(SystemLanguageName(language)), language)
            << SystemLanguageName(language);
    }
    EXPECT_EQ(ParseSystemLanguage("vietnamese"), SystemLanguage::Vietnamese);
    EXPECT_EQ(ParseSystemLanguage("vi"), SystemLanguage::Vietnamese);
    EXPECT_EQ(ParseSystemLanguage("pt_BR.UTF-8"), SystemLanguage::Portuguese);
    EXPECT_EQ(ParseSystemLanguage("Klingon"), std::nullopt);
    EXPECT_EQ(ParseSystemLanguage(""), std::nullopt);
}

TEST(NetworkReachability, NeedsAnUpDefaultRouteOffLoopback) {
    const char* v4Header =
        "Iface\tDestination\tGateway \tFlags\tRefCnt\tUse\tMetric\tMask\t\tMTU\tWindow\tIRTT\n";
    struct Case {
        std::string table;
        bool reachable;
    };
    // The function gets only the text, so it must cope with two Linux layouts: IPv4 rows with tabs
    // under a header, and IPv6 lines without one, where the interface name comes last. One up
    // default route is enough, as the first table also holds a local route.
    const Case cases[] = {
        {std::string(v4Header) + "eth0\t00000000\t0102A8C0\t0003\t0\t0\t100\t00000000\t0\t0\t0\n"
                                 "eth0\t0002A8C0\t00000000\t0001\t0\t0\t100\t00FFFFFF\t0\t0\t0\n",
         true},
        {std::string(v4Header) + "eth0\t0002A8C0\t00000000\t0001\t0\t0\t100\t00FFFFFF\t0\t0\t0\n",
         false},  // LAN only
        {std::string(v4Header) + "eth0\t00000000\t0102A8C0\t0002\t0\t0\t100\t00000000\t0\t0\t0\n",
         false},  // not up
        {std::string(v4Header), false},
        {"00000000000000000000000000000000 00 00000000000000000000000000000000 00 "
         "00000000000000000000000000000000 ffffffff 00000001 00000000 00200200       lo\n",
         false},  // the kernel's unreachable default on loopback
        {"00000000000000000000000000000000 00 00000000000000000000000000000000 00 "
         "fe800000000000000000000000000001 00000400 00000001 00000000 00450003     eth0\n",
         true},
        {"garbage\n\n", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RouteTableHasDefaultRoute(c.table), c.reachable) << c.table;
}

TEST(NetworkReachability, OfflineOverridesTheCheck) {
    Application::SetOffline(true);

    EXPECT_FALSE(Application::IsNetworkReachable());

    Application::SetOffline(false);
}

TEST(OpenURL, HandsOnlyHttpAndHttpsAddressesToTheBrowser) {
    std::vector<std::string> opened;
    // Stands in for the browser and reports success, so OpenURL's result depends only on whether
    // it accepts the address. It refers to the local `opened`, which is why it is removed before
    // the function ends.
    Application::SetUrlOpener([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    struct Case {
        const char* url;
        bool accepted;
    };
    const Case cases[] = {
        {"https://example.org/privacy", true},
        {"HTTP://example.org", true},
        {"http://127.0.0.1:8080/a?b=c#d", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"ftp://example.org", false},
        {"https://", false},
        {"https:///path", false},
        {"https://exa mple.org", false},
        {"https://example.org/\n--new-window", false},
        {"--help", false},
        {"", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsOpenableUrl(c.url), c.accepted) << c.url;
        EXPECT_EQ(Application::OpenURL(c.url), c.accepted) << c.url;
    }
    Application::SetUrlOpener(nullptr);

    // Exact equality shows that the refused addresses never reached the opener and the accepted
    // ones arrived in order and unaltered, capitals included.
    EXPECT_EQ(opened, (std::vector<std::string>{"https://example.org/privacy", "HTTP://example.org",
                                                "http://127.0.0.1:8080/a?b=c#d"}));
}

TEST(Application, DefaultsAndSettings) {
    EXPECT_STREQ(Application::PlatformName(), "Linux");
    EXPECT_FALSE(Application::IsEditor());
    EXPECT_EQ(Application::TargetFrameRate(), -1);

    Application::SetTargetFrameRate(60);
    EXPECT_EQ(Application::TargetFrameRate(), 60);
    // Zero means no target and reads back as the default -1, which also leaves the setting as this
    // test found it.
    Application::SetTargetFrameRate(0);
    EXPECT_EQ(Application::TargetFrameRate(), -1);
}

}  // namespace
}  // namespace legion::test
