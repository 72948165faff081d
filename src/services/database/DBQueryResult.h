// How a database operation answers.
#pragma once

#include "core/util/CStringUtils.h"
#include "platform/events/EventDispatcher.h"
#include "platform/sql/SqlError.h"

namespace tessary {

enum class DBQueryResult { QueryOK, QueryError };

inline constexpr auto dbQueryResults =
    CStringUtils::InitEnumConstants<DBQueryResult>("QueryOK", "QueryError");

template <class Data = NoData>
struct QueryResult {
    DBQueryResult result = DBQueryResult::QueryOK;
    Data data{};
    // Missing on success, and when the only failure is that no row changed.
    std::optional<SqlError> error;

    bool ok() const { return result == DBQueryResult::QueryOK; }
};

template <class Data = NoData>
using QueryResultHandler = Callback<const QueryResult<Data>&>;

} // namespace tessary
