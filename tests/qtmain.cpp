#include "ui/accessibility.h"
#include "ui/qttranslation.h"

#include <QApplication>
#include <gtest/gtest.h>

namespace {

// The application object exists only while tests run, so that listing the tests needs no
// display.
class QtEnvironment : public testing::Environment
{
public:
    QtEnvironment(int& argc, char** argv)
        : m_argc(argc)
        , m_argv(argv)
    { }
    void SetUp() override
    {
        m_app = new QApplication(m_argc, m_argv);
        // Qt's own texts as the program has them.
        installQtTranslation(Language::German);
        installAccessibility();
    }
    void TearDown() override { delete m_app; }

private:
    int& m_argc;
    char** m_argv;
    QApplication* m_app = nullptr;
};

} // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    testing::AddGlobalTestEnvironment(new QtEnvironment(argc, argv));
    return RUN_ALL_TESTS();
}
