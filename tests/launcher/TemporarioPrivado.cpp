#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The programs' single-instance lock files live in the temporary folder, which the tests of
// other areas running at the same time share: the launcher's tests get a folder of their own.
class TemporarioPrivado : public ::testing::Environment {
public:
    void SetUp() override
    {
        pasta_ = std::make_unique<QTemporaryDir>();
        qputenv("TMPDIR", pasta_->path().toUtf8());
    }
    void TearDown() override
    {
        qunsetenv("TMPDIR");
        pasta_.reset();
    }

private:
    std::unique_ptr<QTemporaryDir> pasta_;
};

[[maybe_unused]] ::testing::Environment* const Ambiente =
    ::testing::AddGlobalTestEnvironment(new TemporarioPrivado);

} // namespace
