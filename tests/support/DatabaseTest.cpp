/*
 * Reads and disturbs the app's database directly, and turns the DAO's answers, which come through
 * handlers, into plain return values.
 */
#include "tests/support/DatabaseTest.h"

namespace tessary::test {

QStringList sql(const QString& statement) {
    QStringList rows;
    SqlSession(Database::filePath()).forEachRow(statement.toStdString(), {}, [&](SqlRow& row) {
        QStringList columns;
        while (!row.atEnd()) {
            // A null text is spelled out to keep it apart from an empty one: null followed by
            // empty gives "NULL|".
            const QString text = row.text();
            columns << (text.isNull() ? "NULL" : text);
        }
        rows << columns.join('|');
    });
    return rows;
}

Catalogue DatabaseTest::readCatalogue() {
    return Catalogue(
        answerTo<std::vector<DevicePtr>>([&](auto handler) { deviceDAO.getAllDevices(handler); }).data);
}

PatchList DatabaseTest::readLibrary() {
    return answerTo<PatchList>([&](auto handler) { deviceDAO.getAllPatches(handler); }).data;
}

PatchPtr DatabaseTest::readPatch(int id) {
    return answerTo<PatchList>([&](auto handler) { deviceDAO.getPatchById(handler, id); }).data.at(0);
}

void DatabaseTest::refuse(const QString& statements) {
    // The trigger's name is fixed, so only one refusal can stand until stopRefusing() drops it.
    sql("CREATE TRIGGER refusal BEFORE " + statements + " BEGIN SELECT raise(ABORT, 'refused'); END");
}

// Runs from the initialiser of deviceDAO, so database has to be declared before that member. The
// clock settles before conn is dereferenced, to let queued opening work finish.
SqlConnection& DatabaseTest::openDatabase() {
    database.initialiseDatabase();
    clock.settle();
    return *database.conn;
}

} // namespace tessary::test
