#include "support/fixtures.h"

#include "data/loaders/loader_base.h"
#include "engine/core/json.h"
#include "engine/services/services.h"

namespace larkwing {
namespace {

struct StockSave {
    int Amount = 0;
    JSON_FIELDS(Amount)
};

class StockLoader : public LoaderBase {
public:
    static inline EngineLocal<Event<ILoader&>> Init;

    using LoaderBase::Load;
    using LoaderBase::Save;

private:
    void Initialize() override { Init->Invoke(*this); }
    void CheckDocument(const std::string& text) const override { Json::Read<StockSave>(text); }

    std::optional<std::string> Save(ILoadable& item) override
    {
        const int amount = std::any_cast<int>(GetLoadedObject(item, "Amount"));
        return amount < 0 ? std::nullopt : std::optional(Json::Write(StockSave{amount}, Json::Form::Nullable));
    }

    void Load(const std::string& text, ILoadable& item) override
    {
        if (!text.empty())
            SetLoadedObject(item, "Amount", Json::Read<StockSave>(text).Amount);
    }
};

class Stock final : public Component, public ILoadable {
public:
    Stock(std::string key, int amount) : Key(std::move(key)), Amount(amount) {}

    std::string Key;
    int Amount;

private:
    void Awake() override { StockLoader::Init->AddListener(this, &Stock::OnLoaderInit); }

    void OnLoaderInit(ILoader& loader) override
    {
        loader.AddLoadedItem(this, Key);
        LoaderBase::LoadItem variables;
        variables.RegisterVar("Amount", Amount);
        loader.RegisterLoadVariables(this, variables);
    }
};

class LoaderTest : public EngineTest {
protected:
    LoaderTest() { game->Step(); }

    KeyValueStore& store = Services::KeyValues();
    StockLoader& loader = Make<StockLoader>();
    Stock& stock = Make<Stock>("Stock", 5);
    Stock& rival = Make<Stock>("Stock", 6);
};

TEST_F(LoaderTest, TheFirstItemOfAKeyIsSavedAndRestored)
{
    loader.Save();
    stock.Amount = -1;
    loader.Save();
    EXPECT_EQ(store.GetString("Stock"), R"({"Amount":5})");
    loader.Load();
    EXPECT_EQ(std::pair(stock.Amount, rival.Amount), std::pair(5, 6));
}

TEST_F(LoaderTest, ALateItemReachesOnlyLoadersOfExactlyThatClass)
{
    auto& late = Make<Stock>("Late", 1);
    LoaderBase::RefreshReferences<LoaderBase>(late);
    EXPECT_THAT([&] { loader.GetLoadedObject(late, "Amount"); },
                testing::ThrowsMessage<std::exception>(HasSubstr("No such item")));

    LoaderBase::RefreshReferences<StockLoader>(late);
    EXPECT_THAT([&] { loader.SetLoadedObject(late, "Weight", 1); },
                testing::ThrowsMessage<std::exception>(HasSubstr("No such object in item")));
    stock.node.DestroyNow();
    loader.Save();
    EXPECT_TRUE(store.Has("Late"));
    EXPECT_FALSE(store.Has("Stock"));
}

TEST_F(LoaderTest, AnUnreadableDocumentIsKeptAsideBeforeALoadOrASave)
{
    store.SetString("Stock", R"({"Amou)");
    loader.Load();
    loader.Save();
    EXPECT_EQ(stock.Amount, 5);

    store.SetString("Stock", R"({"Amount":"lots"})");
    loader.Save();
    EXPECT_EQ(store.GetString("Stock.unreadable"), R"({"Amou)");
    EXPECT_EQ(store.GetString("Stock.unreadable.2"), R"({"Amount":"lots"})");
    EXPECT_EQ(store.GetString("Stock"), R"({"Amount":5})");
}

TEST_F(LoaderTest, ItsKeysActOnlyInDeveloperMode)
{
    game->Type(Key::S);
    EXPECT_FALSE(store.Has("Stock"));

    options.Dev = true;
    Restart();
    Make<StockLoader>();
    Make<Stock>("Stock", 5);
    game->Type(Key::S);
    EXPECT_TRUE(Services::KeyValues().Has("Stock"));
}

} // namespace
} // namespace larkwing
