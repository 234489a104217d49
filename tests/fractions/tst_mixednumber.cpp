/*
 * Drives MixedNumber::Calculate through three data-driven QtTest suites: hand-picked cases that
 * check the three result fields, the message list and the result-sound flag; cases parsed from the
 * ExactResults text that check the result, or a lone overflow message, against exact arithmetic;
 * and cases that check how the six input fields read after a calculation. All three build their
 * input through inputs(), which puts text in the result fields first so that their replacement or
 * clearing can be seen. Operations are passed as the Plus, Minus, Times and Divide strings, so the
 * ASCII symbols in ExactResults are mapped to them first. The first suite sets the default QLocale
 * for each row, and cleanup() puts the C locale back after every row.
 */
#include "fractions/MixedNumber.h"

#include <QLocale>
#include <QtTest>

namespace {

// Operation strings handed to Calculate. Minus is the en dash U+2013 and Divide is U+00F7, not the
// ASCII '-' and '/'. The row names and ExactResults use ASCII, so ExactResults goes through the
// operations hash in resultAgreesWithExactArithmetic_data.
const QString Plus = QStringLiteral("+");
const QString Minus = QStringLiteral("\u2013");
const QString Times = QStringLiteral("x");
const QString Divide = QStringLiteral("\u00F7");

// Message texts are compared word for word with outcome.messages, and QStringList comparison also
// checks their order and count. A change of wording in MixedNumber has to be made here as well.
const QString SignRule = QStringLiteral("There can only be one negative value for each mixed number.");
const QString DivisionByZero = QStringLiteral("Division by zero is undefined.");
const QString WholeDenominator = QStringLiteral("Each denominator must be a whole number.");
const QString Overflow = QStringLiteral("Error: Overflow.");
const QString NotANumber = QStringLiteral("Each field must hold a number.");
const QString WholeNumerator = QStringLiteral("Each whole part and numerator must be a whole number.");

// whole1, numtop1, numbottom1, whole2, numtop2, numbottom2
MixedNumber::Fields inputs(const QStringList& six)
{
    // QStringList::value gives an empty QString for a missing index, so a list shorter than six
    // leaves the trailing fields empty, the same as blank fields.
    MixedNumber::Fields fields;
    fields.whole1 = six.value(0);
    fields.numtop1 = six.value(1);
    fields.numbottom1 = six.value(2);
    fields.whole2 = six.value(3);
    fields.numtop2 = six.value(4);
    fields.numbottom2 = six.value(5);
    // Texts of an earlier result, which every click replaces.
    fields.ResultWhole = "9";
    // The failing rows expect all three result fields to be empty, so these texts show that
    // Calculate clears an earlier result even when it reports an error.
    fields.ResultNumTop = "9";
    fields.ResultNumBottom = "9";
    return fields;
}

// Cases drawn at random, many of them with operands, unreduced products or
// improper numerators beyond 64 bits, and their exact results from Python's
// fractions.Fraction: "whole numerator/denominator", an operation, another
// operand, then the result's fields written the same way, or "overflow" when
// one of them passes 64 bits.
const char ExactResults[] = R"(
0 -3834646179153924/5175508720891 / 0 36826614335976678/3525529369963402476 = -70930 21066520798/26668315781
3 6978938932201403946/7395974031442780836 x -4247286 12960555/15804272 = -16749656 203/416
0 -234468724136/1507614312466285 x 0 1810040320742821425/8155925183059898112 = -1770633885/51300203333984
2082 11373754740899/33143925897068 x 0 90928999/1925193665470410 = overflow
0 5873429303735/20359404544 x 0 -23527807736314800/2539561599538102515 = -2 542306648301/806170299712
0 3231883444957160/3480663846003025710 x 0 15667573527450/54026991049 = 269957274600/1002560215627
0 3312851067588812/4078546470419940255 x 0 -49386383/6349341492688380 = -633179/100219324473429975
-3612308486183 1326253/1803991 x 0 1034918437/11367150172272 = -328881434 2843006349/9696193912
0 17939663556/324901880221070022 / 0 1434969/1557351454360 = 61520/1026621
0 225872/164195623944135 x 0 -250648650/2441689264860762800 = overflow
0 147035797219216390/11598294619251 / 0 5612715797978506585/17568668434953717 = 39 21180719560973/31051839833407
0 19236535942388/222664232985593 / 0 -47776936/17578646953 = -31 83555266257/106228463686
0 -21800889/517705701996464 / 0 7266963/135668294 = -2757/3506873464
123235924 119243888729/294126240650 / 6 21089989989515/22642851670263 = 17779320 76361478453/281394802550
0 14349311/116760798176 x 0 1628/487364541055253 = 31/75513957002734696
-56 86741917147/251674900638 / 0 567221454115/12815138687440782 = -1272985 14920/40033
0 1714027573720/885878342911522681 x 41 3367123868/14263093555 = 188435703896/2361794899749053
1913 12623365/45570077 / -2365 1568575837972640759/1646387892997055953 = -120759253/149330538
-16473409445 13809421761/17732863123 x 0 2195936645385/5159057441053741 = -7011855 161986727085/1095169618429
429 5880149898137029984/8225868011563520780 x 25919282 1484503/3944276 = 11137900186 1/28
24212 771947400172/1387074742227 x 10 203655434197/298969263629 = 258618 22819718/23717493
-10303202190 1965983811/2364615322 / 0 6442694443554891120/492126507732936 = -787012 117043/702620
-1223593 116577786830471/1030710761522356 x 0 -9166701036862957744/2773979383008126969 = 4043401 45972698775073/102238040900931
0 -3073987/5602524118 / 0 26348460/232526765712281 = -4842 93659743/748666920
0 9853/560447677475 / 168236505 21517/221375 = 55/526319569689732076
0 -102244329642/79234870460717 / 456 121457369851231735/1334872936688345055 = -7118982/2516207811131
45 111111776/551471781 x 0 456299962760265/3824825744174089 = 5 3592376440/9152174423
0 760288357/56125701505 / 0 -34383/275586040 = -108 41466316/72110109
0 -8527596701611606187/17767701624071427 / -133662424130 128040284/1659297939 = 2873/800109742838
0 585527748960398/1075036416419558882 x 0 170266293801792908/129440851 = 716442 7140730/7319549
0 -28953918147/320154652570 / 1108273 1026085/1372817 = -9858331/120810009043580
0 -5452265012/324877668367897 x 0 -20077583491/122675962770 = 14833826/5400626182695
-18751487282769 1706279/3057114 / 0 45080044494026617/7742651801939504050 = -3220632065219444 165479/166359
0 -1971798236657818/5095345258861616287 / 0 -280103379149517/21823698781681 = 23453733242/777880910346771
0 -200935755738575/4940815941138869695 / 4571 968886949/1174010597 = -61772671015/6944283714376749572
0 60748391993/377664624893628 / 0 60748391993/69376952527572870 = 183 5413/7734
0 82646954044050/17528923477146279 / 0 36149631934988/4143934999853104131 = 540 1753695/3643762
0 203700256/638116587 x -3 1723924119/2474137876 = -1 334174345/1855603407
-39679430247 4067509/15998058 / 36591 2766735011029922/20886279092143461 = -1084400 5356188165/31608882566
0 68848/4341959768431 / 0 481936/8327799964737 = 55539/202699
63558122 1368145/1423078 x 0 2589668203382043/1192684845792841863 = 138003 159170169/522505786
0 -873825765/170235081157720669 / 0 425485144103765660/535093157 = -3/464729750090043044
0 191662166304/1579251713518357986 x 19838421 2405/5672 = 2 64/157
-30 1729382256910270464/7131346412556259437 / 4 3594306209/4611686018427387904 = overflow
0 8518409868237679914/2075216835 / -3823503794 20/4252517067 = overflow
5553 2936453139/3176675021 x -3728899753 21/3499894482433838128 = overflow
2017296396077585023 1/4 / 106031650 3184265487282586790/5413251328380397543 = 19025417268 1470901261/7210152240
0 4883191898624418125/1088367131 x 35 549755813888/4719748261638362541 = overflow
35 4178895503/5379818881361380043 x 0 3491417717/868518690 = overflow
-559693346918165033 2/11 / 3740537439 111/7116054244278661017 = overflow
-32 3430559471106370259/6139736862900194964 x 21 905006976649406142/6864147608164757227 = overflow
39 3174746308/3521466576203567743 x 3893594700 2934688982/5279946977563089179 = overflow
1 3/18014398509481984 / 1759218604474 3/5 = overflow
-514701994 1447592610086241955/4704518455175413760 / 35 261582511/335143120963957303 = overflow
28 3/4 / 6 1248723212202016752/9200212997316573220 = overflow
0 2029921456237077035/536870912 / 3716875458 3597631605537249739/5627315075293525983 = overflow
0 -151444461592371218/54771777 x -3598037547 39/6057175830564256864 = overflow
-31 965390523984416853/1343035112466204898 / 900723640124685 1/5 = overflow
3572986180 0/1 / 11 1099511627776/1338660130712580697 = overflow
3480975420 967390716689819518/3187070343135664242 / 27 18014398509481984/2937227980918764879 = overflow
3745679774 1749146851/1897560497 / 8 10777899417467/6692630521249267712 = overflow
-4 1/2048 x -1027 0/1 = 4108 1027/2048
0 -20131630302/802043521 x -22 585488954736434909/4719174338125214029 = overflow
28 144115188075855872/4443508372856391741 / 12797306506350 7/11 = overflow
545315613223014806 4489144470557282245/7182631152891651592 / 0 1089306223888413047/4503599627370496 = 2254538841928126 311703185448010414/1089306223888413047
6 9946201311/7600484133631578843 / -34 2251799813685248/5381119606594437777 = overflow
12 434541166553787811/5333384265426261220 / -20 2179346912574319062/2688446052977327359 = overflow
1078 987732763181659/4503599627370496 x 23 4266919043722990301/5882274249017957351 = overflow
2491666986 13/2551763891273018827 / -2627009287 9248191126663092/20300912931816461 = overflow
-2624534407 2811503648916029738/7174412493669861726 / -15 27/5628100875520667999 = overflow
11 549755813888/998160332864756691 x -730 1598556999782577/9007199254740992 = overflow
35 1243671755/3679562957 x 3747674064 16/8287547503033391646 = overflow
-4129443119 848178412019545881/913811316535867883 / -2314999473 2818593425/3540222612 = overflow
-38 2162511899/5481397798803598937 / 293546887327581239 11/14 = overflow
67108888 0/1 / 0 -59373627899943/2199023255552 = -2485514 3141447945782/8481946842849
3 4836191024/5934652081511071744 / 31 1238658263/4197151158394940124 = overflow
-2352906784 26242567689/34359738368 / 25 3580154361/475131748443370027 = overflow
0 6146059749254668248/1024343291411826749 / 0 4294967296/4092995157175113771 = overflow
0 49/2 x 2249472417 19/2147483648 = 55112074216 2147484579/4294967296
6378882744 7400870754579617350/7749203770342069000 / 397937904571478277 1/9 = overflow
3059484984 2771996785692336352/7270056186469072248 / 2881889383 689683081/1148633957 = overflow
-3938420613 13/4398046511104 / -8 1456928513696898618/5136881270896072195 = overflow
-40 1/288230376151711744 x -3568871364 45/8572920196442790310 = overflow
-29 42843607402572268/360333707019686748 + 3 1810541361172532723/2990880089184394027 = overflow
-4252154036478978972 15/17 - 30 13/24 = -4252154036478979003 173/408
9223372036854775805 225803581/536870912 + 19 142388512014948111/288230376151711744 = overflow
-9223372036854775807 1146461264/3597941257 + 23 2463117640/2990261591 = overflow
9223372036854775806 671332675531203020/7375151814495773963 + 5367461028283807731 33654228853782523/36028797018963968 = overflow
7169631246214814519 0/1 - 7169631246214814519 3/29 = -3/29
-2889009558 3872018900585152059/4089268461652410368 + 4949309847460986601 724040096/2250324971 = overflow
9223372036854775805 38945359742500967/283014054128227211 - 31 5090272496924719101/5138528013925830632 = overflow
-9223372036854775807 1/21 - -2 1901349559/2147483648 = -9223372036854775804 7316299517/45097156608
7402827108392975844 1/16 + 4083857484425555466 1111957333/4262658339 = overflow
31 1342122029/4280658341 - 7419493300653197487 403276127/970638520 = -7419493300653197456 423571976880768227/4154971876733895320
3036789141 4595410830054475216/8704707252286100821 + 36 2/27 = overflow
3759559364 3332064011/4294967296 - -3759559362 8/39 = 7519118726 164310234797/167503724544
9223372036854775805 2072659424111517296/5699813416306672564 + 23 1439766156531945324/4559259495684493526 = overflow
2733575034 1269620373863222960/2169320926502126771 - -2733575031 370077994/620092073 = overflow
9223372036854775805 1840689018702371/2251799813685248 + -33 2705300366688357/4503599627370496 = 9223372036854775772 976077670716385/4503599627370496
6 239127176039871587/4371588757890210426 - -33 320213869012895166/1138538200934738368 = overflow
22 3142165806394394741/4821839658770304293 - 9 3625921171184846730/8546814189221424435 = overflow
-3884707850 3215845699300286375/3859014839160343650 + 7244964519450810074 1/5 = 7244964515566102223 11/30
-9223372036854775805 2506259493986245/35538171579016446 - -9223372036854775807 469875162/806542409 = overflow
-3943287195 8953367701385092913/9045023314955358907 - -22 421715538433607151/2756565686752586780 = overflow
9223372036854775805 476470667021330826/4288236003191977434 + -32 3550979674278874032/4800070488969333240 = 9223372036854775772 2405648464/6478385895
14 1246209175/4294967296 - 21 3/8 = -7 364403561/4294967296
2434880326848735420 237541713390494734/4449556431842050048 - -2434880326848735418 21/38 = 4869760653697470838 103711811920568675/171136785840078848
9223372036854775806 1247240738350688089/8515526789544247979 - 6055301536827663294 10935264437/34359738368 = overflow
29 2386014557568196303/8314764332811244824 - 26 256205483/1152567367 = overflow
9223372036854775806 785613608388592309/2305843009213693952 + 39 3/31 = overflow
9223372036854775807 921532925/4199674436 + 38 2512297074/2593368215 = overflow
9223372036854775806 11383659611155941/18014398509481984 + 20 21360456803065/35184372088832 = overflow
9223372036854775804 6484179985000416450/8646911284551352320 - 5522273499239998213 23/35 = overflow
9223372036854775807 6/7 + 9172302157660448999 1/2 = overflow
4929545164318365211 621558345561/1099511627776 - -4929545164318365210 1/7 = overflow
9223372036854775806 243577303942709975/576460752303423488 - 28 7/11 = 9223372036854775777 4985193352583503677/6341068275337658368
-4461181415581151281 150225931/201290825 - 28 279745959786633485/3331343279161904476 = overflow
4964229164300731740 4/5 + -3437468901472244262 4061281143/68719476736 = 1526760262828487478 254571501229/343597383680
2183852941 674108658867/1099511627776 + 2183852940 473030103853900880/610308511827152960 = overflow
9223372036854775805 586970584731410334/1944878462009149758 - 3679485420971350076 4713168451201177825/4763302265279880817 = overflow
-9223372036854775804 32/37 + -26 1/4 = overflow
9223372036854775807 4/9 + 3387993289188746671 1850062355/2082474504 = overflow
29 184077977111/274877906944 + 28 12157458371/34359738368 = 58 6459737135/274877906944
-9223372036854775806 657379064/2559280007 - 14 7893740461/8589934592 = overflow
5441334398385540421 17214601337439611/18014398509481984 - -20 663831281288368657/7531363785583883526 = overflow
-3 1/6 - 8 1596225109/2147483648 = -11 5862417151/6442450944
9223372036854775805 9/17 + 9223372036854775803 6234027600331752614/9013274652484983722 = overflow
9223372036854775806 1958368447/4092500912 - -34 1285786580/1415251283 = overflow
9223372036854775805 2593232161/3153515905 + 5865621541456891715 9/11 = overflow
-2599170732480737831 3066561942357398810/3746994889972252672 + -2599170732480737830 1/10 = -5198341464961475661 661781044491273861/720575940379279360
23 3543861279088455275/3808380674072506241 + -1 1309535887/2188888302 = overflow
-7405274212126571741 126576521412646799/184782510583871493 - 25 16/19 = -7405274212126571767 1850606375088674702/3510867701093558367
3373401253841525761 2615613243/3665984900 - -20 1338467501509322820/5986972754635653120 = overflow
)";

}  // namespace

// The calculator page: the fields' texts and the operation in; the texts of
// all nine fields, the message boxes and the result sound out.
class TestMixedNumber : public QObject {
    Q_OBJECT
private slots:
    // QtTest calls cleanup after every data row. Restoring C keeps a de_DE row from reaching later
    // rows and the other two suites, which never set a locale and read "." as the decimal point.
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    // Each row is built by one of two helpers: row() for a calculation that yields a result, or
    // failing() for one that yields none.
    void resultIsAMixedNumberInLowestTerms_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QStringList>("operands");  // whole1, numtop1, numbottom1, whole2, numtop2, numbottom2
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QStringList>("result");    // ResultWhole, ResultNumTop, ResultNumBottom
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<bool>("resultSound");
        // Messages default to none and the locale to C. The sound flag is true for every row()
        // case, so the sign-rule rows show that a sign-rule box is only a warning: the result is
        // still computed and the sound still plays.
        auto row = [](const char* name, const QStringList& operands, const QString& operation,
                      const QStringList& result, const QStringList& messages = {}, const QString& locale = "C") {
            QTest::newRow(name) << locale << operands << operation << result << messages << true;
        };
        // A failing case expects all three result fields empty, whatever the "9"s from inputs()
        // held, and expects no result sound.
        auto failing = [](const char* name, const QStringList& operands, const QString& operation,
                          const QStringList& messages, const QString& locale = "C") {
            QTest::newRow(name) << locale << operands << operation << QStringList{"", "", ""} << messages << false;
        };
        // An empty whole part counts as zero, and a result with no whole part leaves ResultWhole
        // empty rather than "0". Example: 1/2 + 1/3 = 3/6 + 2/6 = 5/6, shown as {"", "5", "6"}.
        row("1/2 + 1/3", {"", "1", "2", "", "1", "3"}, Plus, {"", "5", "6"});
        row("1 1/2 + 2 1/3", {"1", "1", "2", "2", "1", "3"}, Plus, {"3", "5", "6"});
        // With no whole part, the minus goes on the numerator: 2/4 - 3/4 = -1/4, shown as {"",
        // "-1", "4"}.
        row("1/2 - 3/4", {"", "1", "2", "", "3", "4"}, Minus, {"", "-1", "4"});
        // -3/2 + 1/4 = -5/4 = -1 1/4. When the whole part is nonzero it carries the sign and the
        // fraction stays positive.
        row("-1 1/2 + 1/4", {"-1", "1", "2", "", "1", "4"}, Plus, {"-1", "1", "4"});
        // "1 -1/2" reads as -(1 1/2) = -3/2, not as 1 - 1/2, so -3/2 + 1/4 = -5/4 gives {"-1",
        // "1", "4"}.
        row("1 -1/2 + 1/4 (minus on the numerator negates all)", {"1", "-1", "2", "", "1", "4"}, Plus,
            {"-1", "1", "4"});
        // Two minuses in one operand still give one negative value, -(1 1/2), and the row expects
        // exactly one sign-rule message next to the same result as the row above.
        row("-1 -1/2 + 1/4 (sign rule)", {"-1", "-1", "2", "", "1", "4"}, Plus, {"-1", "1", "4"}, {SignRule});
        row("1/4 - -1 1/2", {"", "1", "4", "-1", "1", "2"}, Minus, {"1", "3", "4"});
        row("-1/2 - -1/4", {"", "-1", "2", "", "-1", "4"}, Minus, {"", "-1", "4"});
        // Whole-only operands and a whole result leave both fraction fields empty.
        row("3 - 5", {"3", "", "", "5", "", ""}, Minus, {"-2", "", ""});
        row("2/3 x 3/4", {"", "2", "3", "", "3", "4"}, Times, {"", "1", "2"});
        row("-1/2 x 1/3", {"", "-1", "2", "", "1", "3"}, Times, {"", "-1", "6"});
        row("-1/2 x -1/3", {"", "-1", "2", "", "-1", "3"}, Times, {"", "1", "6"});
        row("-2 x 3", {"-2", "", "", "3", "", ""}, Times, {"-6", "", ""});
        // 3/2 x -4/3 = -12/6 = -2 exactly, so no fraction part is shown.
        row("1 1/2 x -1 1/3", {"1", "1", "2", "-1", "1", "3"}, Times, {"-2", "", ""});
        // 1/2 ÷ 1/4 = 1/2 x 4 = 2.
        row("1/2 ÷ 1/4", {"", "1", "2", "", "1", "4"}, Divide, {"2", "", ""});
        row("1/2 ÷ -3/4", {"", "1", "2", "", "-3", "4"}, Divide, {"", "-2", "3"});
        // -5/2 ÷ 2 = -5/4 = -1 1/4.
        row("-2 1/2 ÷ 2", {"-2", "1", "2", "2", "", ""}, Divide, {"-1", "1", "4"});
        row("1/2 + 1/2 is whole", {"", "1", "2", "", "1", "2"}, Plus, {"1", "", ""});
        row("2 x 1/2 is whole", {"2", "", "", "", "1", "2"}, Times, {"1", "", ""});
        // An empty second operand is zero, and 3/3 is reduced to the whole number 1.
        row("3/3 + nothing is whole", {"", "3", "3", "", "", ""}, Plus, {"1", "", ""});
        // A zero result leaves all three result fields empty, not "0".
        row("1/2 - 1/2 is zero", {"", "1", "2", "", "1", "2"}, Minus, {"", "", ""});
        row("0 x 1/2 is zero", {"0", "", "", "", "1", "2"}, Times, {"", "", ""});
        // All six fields empty: both operands are zero and the result is zero, so this is a
        // success with no message.
        row("nothing + nothing", {"", "", "", "", "", ""}, Plus, {"", "", ""});
        // A minus in the denominator signs the mixed number as one in the whole
        // part or the numerator does; the results are Python's fractions.Fraction
        // arithmetic on the magnitudes.
        row("2 0/-4 + 0", {"2", "0", "-4", "0", "", ""}, Plus, {"-2", "", ""});
        // 1/-3 is -1/3, so 1/2 - (-1/3) = 3/6 + 2/6 = 5/6.
        row("1/2 - 1/-3", {"", "1", "2", "", "1", "-3"}, Minus, {"", "5", "6"});
        // -1/3 x -1/2 = 1/6; the two operands' minuses cancel as usual.
        row("1/-3 x -1/2", {"", "1", "-3", "", "-1", "2"}, Times, {"", "1", "6"});
        // The minuses on the whole part and the denominator count as two signs in one operand, so
        // one sign-rule box. The value is -(0 1/4) = -1/4.
        row("-0 1/-4 + 0 (sign rule)", {"-0", "1", "-4", "0", "", ""}, Plus, {"", "-1", "4"}, {SignRule});
        // Three minuses in one operand still raise a single box. -(1 1/4) + 1/2 = -5/4 + 2/4 =
        // -3/4.
        row("-1 -1/-4 + 1/2 (one sign-rule box)", {"-1", "-1", "-4", "", "1", "2"}, Plus, {"", "-3", "4"},
            {SignRule});
        // Each operand gets its own box: -(1 1/2) + -(1/3) = -9/6 - 2/6 = -11/6 = -1 5/6.
        row("two sign-rule boxes with denominators", {"-1", "1", "-2", "", "-1", "-3"}, Plus, {"-1", "5", "6"},
            {SignRule, SignRule});
        // A zero denominator stands for a missing one, which becomes 1: it has no sign.
        row("-1 1/-0 + 0", {"-1", "1", "-0", "0", "", ""}, Plus, {"-2", "", ""});
        // 1/-0 is 1/1 = 1, positive, because the zero denominator carries no sign.
        row("1/-0 + 0", {"", "1", "-0", "0", "", ""}, Plus, {"1", "", ""});
        // "4.0" is accepted as the whole number 4, so 1/4 + 1/4 = 1/2.
        row("denominator 4.0 is whole", {"", "1", "4.0", "", "1", "4"}, Plus, {"", "1", "2"});
        row("whole part 2.0 is whole", {"2.0", "1", "2", "", "", ""}, Plus, {"2", "1", "2"});
        // Exponent notation is read: "1e0" is 1, so 1/2 + 1/3 = 5/6.
        row("numerator 1e0 is whole", {"", "1e0", "2", "", "1", "3"}, Plus, {"", "5", "6"});
        row("whole part 1e0 is whole", {"1e0", "", "", "", "1", "2"}, Times, {"", "1", "2"});
        // -2.0 1/2 = -5/2 and 1e0/4 = 1/4, so -5/2 ÷ 1/4 = -5/2 x 4 = -10.
        row("-2.0 1/2 ÷ 1e0/4", {"-2.0", "1", "2", "", "1e0", "4"}, Divide, {"-10", "", ""});
        // The test sets this locale as the default through QLocale::setDefault. In de_DE the comma
        // is the decimal separator, so "2,0" is 2.
        row("comma locale: whole part 2,0 is whole", {"2,0", "1", "2", "", "", ""}, Plus, {"2", "1", "2"}, {},
            "de_DE");
        // A minus before a zero whole part or numerator still signs the rest.
        row("-0 1/4 + 0", {"-0", "1", "4", "0", "", ""}, Plus, {"", "-1", "4"});
        // A zero written with a fraction part and a minus, "-0.0", signs the operand the same way
        // "-0" does.
        row("-0.0 1/4 + 0", {"-0.0", "1", "4", "0", "", ""}, Plus, {"", "-1", "4"});
        row("comma locale: -0,0 1/4 + 0", {"-0,0", "1", "4", "0", "", ""}, Plus, {"", "-1", "4"}, {}, "de_DE");
        // The numerator's minus makes the whole operand negative: -(2 0/4) = -2.
        row("2 -0/4 + 0", {"2", "-0", "4", "0", "", ""}, Plus, {"-2", "", ""});
        // 1/4 - (-(0 1/2)) = 1/4 + 2/4 = 3/4.
        row("1/4 - -0 1/2", {"", "1", "4", "-0", "1", "2"}, Minus, {"", "3", "4"});
        row("-0 1/2 x 1/3", {"-0", "1", "2", "", "1", "3"}, Times, {"", "-1", "6"});
        // Both operands are negative through a "-0" whole part: -1/2 x -1/3 = 1/6.
        row("-0 1/2 x -0 1/3", {"-0", "1", "2", "-0", "1", "3"}, Times, {"", "1", "6"});
        // -1/4 + 2 = 7/4 = 1 3/4.
        row("-0.0 1/4 + 2.0", {"-0.0", "1", "4", "2.0", "", ""}, Plus, {"1", "3", "4"});
        row("-0 -1/4 + 0 (sign rule)", {"-0", "-1", "4", "0", "", ""}, Plus, {"", "-1", "4"}, {SignRule});
        // 100001/2 x 150001/3 = 15000250001/6. Since 6 x 2500041666 = 15000249996, the remainder
        // is 5, giving 2500041666 5/6, which is past 32 bits.
        row("50000 1/2 x 50000 1/3 beyond 32 bits", {"50000", "1", "2", "50000", "1", "3"}, Times,
            {"2500041666", "5", "6"});
        // 3037000499² = 9223372030926249001, just under 2^63 - 1 = 9223372036854775807. The next
        // integer's square overflows, as a failing row shows.
        row("3037000499 squared fits 64 bits", {"3037000499", "", "", "3037000499", "", ""}, Times,
            {"9223372030926249001", "", ""});
        // 2^63 - 1, the largest signed 64-bit value, is accepted as typed and passed through
        // unchanged.
        row("largest 64-bit whole part", {"9223372036854775807", "", "", "", "", ""}, Plus,
            {"9223372036854775807", "", ""});
        // Sums and differences whose reduced result fits in 64 bits, though the
        // product of the denominators or an improper numerator does not; the
        // results are Python's fractions.Fraction arithmetic.
        row("1/2^40 + 1/2^40", {"", "1", "1099511627776", "", "1", "1099511627776"}, Plus, {"", "1", "549755813888"});
        row("-1/2^40 - 1/2^40", {"", "-1", "1099511627776", "", "1", "1099511627776"}, Minus,
            {"", "-1", "549755813888"});
        // The product of the denominators, 2^64, is one past the 64-bit range; the sum reduces to
        // 1/2^31.
        row("1/2^32 + 1/2^32", {"", "1", "4294967296", "", "1", "4294967296"}, Plus, {"", "1", "2147483648"});
        // 3 - 1 = 2, and 2/2^41 - 1/2^41 = 1/2^41.
        row("3 1/2^40 - 1 1/2^41", {"3", "1", "1099511627776", "1", "1", "2199023255552"}, Minus,
            {"2", "1", "2199023255552"});
        // The improper numerator 4 x 2^62 + 1 = 2^64 + 1 passes 64 bits, but the difference is
        // just 1/4.
        row("2^62 1/4 - 2^62", {"4611686018427387904", "1", "4", "4611686018427387904", "", ""}, Minus, {"", "1", "4"});
        // 1/2 + 1/2 carries into the whole part, and the sum lands exactly on 2^63 - 1.
        row("(2^63 - 2) 1/2 + 1/2", {"9223372036854775806", "1", "2", "", "1", "2"}, Plus,
            {"9223372036854775807", "", ""});
        // Over the least common denominator 30, 5/30 + 3/30 = 8/30, which still has to be reduced
        // by 2 to 4/15.
        row("1/6 + 1/10", {"", "1", "6", "", "1", "10"}, Plus, {"", "4", "15"});
        // Results that fit in 64 bits, field by field, though the unreduced
        // products or the improper numerators do not.
        row("3037000500/3037000501 x 3037000501/3037000500",
            {"", "3037000500", "3037000501", "", "3037000501", "3037000500"}, Times, {"1", "", ""});
        // (3 x 2^32 + 1)/2^32 x 2^32/3 = (3 x 2^32 + 1)/3 = 2^32 1/3.
        row("3 1/2^32 x 2^32/3", {"3", "1", "4294967296", "", "4294967296", "3"}, Times, {"4294967296", "1", "3"});
        // 5 1/2^32 = (5 x 2^32 + 1)/2^32, so the quotient is 1/(5 x 2^32 + 1) = 1/21474836481.
        row("1/2^32 ÷ 5 1/2^32", {"", "1", "4294967296", "5", "1", "4294967296"}, Divide, {"", "1", "21474836481"});
        row("4000000000000000000 1/3 + 0", {"4000000000000000000", "1", "3", "0", "", ""}, Plus,
            {"4000000000000000000", "1", "3"});
        // 1/2 = 2^61/2^62, so the fraction is (2^61 + 1)/2^62 =
        // 2305843009213693953/4611686018427387904.
        row("2 1/2 + 1/2^62", {"2", "1", "2", "", "1", "4611686018427387904"}, Plus,
            {"2", "2305843009213693953", "4611686018427387904"});
        // The fractions are 2^61/2^62 = 1/2 and 1350851717672992089/4052555153018976267 = 1/3.
        // (2^31 + 1/2)(2^31 + 1/3) = 2^62 + 2^31 x 5/6 + 1/6 = 4611686020216957610 5/6.
        row("unreduced operands", {"2147483648", "2305843009213693952", "4611686018427387904", "2147483648",
                                   "1350851717672992089", "4052555153018976267"},
            Times, {"4611686020216957610", "5", "6"});
        // (2^32 + 2^-32)/2 = 2^31 + 1/2^33, and 2^33 = 8589934592.
        row("2^32 1/2^32 x 1/2", {"4294967296", "1", "4294967296", "", "1", "2"}, Times,
            {"2147483648", "1", "8589934592"});
        // The whole part stays at 2^63 - 2 because 1/2 + 1/3 = 5/6 does not carry.
        row("(2^63 - 2) 1/2 + 1/3", {"9223372036854775806", "1", "2", "", "1", "3"}, Plus,
            {"9223372036854775806", "5", "6"});
        row("-(2^63 - 2) 1/2 - 1/3", {"-9223372036854775806", "1", "2", "", "1", "3"}, Minus,
            {"-9223372036854775806", "5", "6"});
        // 1/3 - (2^63 - 1) = -(2^63 - 2 + 2/3): the borrowed 1 leaves 2/3 in the fraction.
        row("1/3 - (2^63 - 1)", {"", "1", "3", "9223372036854775807", "", ""}, Minus,
            {"-9223372036854775806", "2", "3"});
        // The equal whole parts cancel, and 1/2 - 1/3 = 1/6.
        row("(2^63 - 1) 1/2 - (2^63 - 1) 1/3",
            {"9223372036854775807", "1", "2", "9223372036854775807", "1", "3"}, Minus, {"", "1", "6"});
        // Both cross products are near 2^64, but the factors cancel to 1.
        row("(2^63 - 1)/2 x 2/(2^63 - 1)", {"", "9223372036854775807", "2", "", "2", "9223372036854775807"}, Times,
            {"1", "", ""});
        // Dividing by 1/(2^63 - 1) multiplies by 2^63 - 1, which lands exactly on the top of the
        // range.
        row("1 ÷ 1/(2^63 - 1)", {"1", "", "", "", "1", "9223372036854775807"}, Divide,
            {"9223372036854775807", "", ""});
        // Any two consecutive integers are coprime, so (2^63 - 2)/(2^63 - 1) is already in lowest
        // terms, and multiplying by 1 must return all three fields unchanged.
        row("largest mixed number x 1",
            {"9223372036854775807", "9223372036854775806", "9223372036854775807", "1", "", ""}, Times,
            {"9223372036854775807", "9223372036854775806", "9223372036854775807"});
        // Each operand raises its own box: -(1 1/2) - (1 1/3) = -(2 5/6).
        row("two sign-rule boxes", {"-1", "-1", "2", "-1", "-1", "3"}, Plus, {"-2", "5", "6"}, {SignRule, SignRule});

        // An empty second operand is zero, so division fails with no result and no sound.
        failing("1/2 ÷ nothing", {"", "1", "2", "", "", ""}, Divide, {DivisionByZero});
        // "0 0/5" is zero too, even with a nonzero denominator.
        failing("1/2 ÷ 0/5", {"", "1", "2", "0", "0", "5"}, Divide, {DivisionByZero});
        // The sign-rule box is raised before the division fails, and the expected list fixes that
        // order.
        failing("sign rule, then division by zero", {"-1", "-1", "2", "", "", ""}, Divide, {SignRule, DivisionByZero});
        // A denominator with a fraction part is rejected.
        failing("denominator 0.5", {"", "1", "0.5", "", "1", "2"}, Plus, {WholeDenominator});
        failing("denominator 2.5", {"", "1", "2.5", "", "1", "2"}, Plus, {WholeDenominator});
        // The sign-rule box comes first, then the rejection of -2.5.
        failing("sign rule, then denominator -2.5", {"-1", "1", "-2.5", "", "1", "2"}, Plus,
                {SignRule, WholeDenominator});
        failing("second denominator 2.5 with division", {"", "1", "2", "", "1", "2.5"}, Divide, {WholeDenominator});
        // In de_DE, "2,5" is 2.5, so it is rejected as not whole rather than as not a number.
        failing("comma locale: denominator 2,5", {"", "1", "2,5", "", "1", "2"}, Plus, {WholeDenominator}, "de_DE");
        // Even in de_DE, "0.5" is expected to read as a fraction and be rejected as not whole, not
        // as not a number.
        failing("comma locale: denominator 0.5", {"", "1", "0.5", "", "1", "2"}, Plus, {WholeDenominator}, "de_DE");
        // 3037000500² = 9223372037000250000, which exceeds 2^63 - 1.
        failing("3037000500 squared overflows", {"3037000500", "", "", "3037000500", "", ""}, Times, {Overflow});
        // The sum is 2^63, one past the signed 64-bit maximum.
        failing("largest 64-bit + 1 overflows", {"9223372036854775807", "", "", "1", "", ""}, Plus, {Overflow});
        // 2^63 already passes 64 bits as typed, so the input itself is an overflow.
        failing("whole part beyond 64 bits", {"9223372036854775808", "", "", "", "", ""}, Plus, {Overflow});
        // -(2^63 - 1) - 1 = -2^63 would fit a signed 64-bit value, yet an overflow is expected, so
        // results are held to magnitudes of at most 2^63 - 1.
        failing("difference of -2^63 has no written magnitude", {"-9223372036854775807", "", "", "1", "", ""}, Minus,
                {Overflow});
        // 1/2 + 1/2 carries 1 into 2^63 - 1, giving 2^63.
        failing("(2^63 - 1) 1/2 + 1/2 overflows", {"9223372036854775807", "1", "2", "", "1", "2"}, Plus, {Overflow});
        // 2^33 - 1 shares no factor with 2^32 x (2^32 - 1), so the reduced denominator is about
        // 1.8e19, past 2^63.
        failing("reduced denominator beyond 64 bits", {"", "1", "4294967296", "", "1", "4294967295"}, Plus, {Overflow});
        // 3037000500 1/2 x 3037000500 = 3037000500² + 1518500250, and that whole part passes 2^63
        // - 1.
        failing("reduced product's whole part beyond 64 bits", {"3037000500", "1", "2", "3037000500", "", ""}, Times,
                {Overflow});
        // The reduced product is 1/3037000500², and its denominator passes 2^63 - 1.
        failing("reduced product's denominator beyond 64 bits", {"", "1", "3037000500", "", "1", "3037000500"}, Times,
                {Overflow});
        // (a/b) ÷ (b/a) = a²/b² with a = 2^63 - 1 and b = 2^63 - 2 coprime, so nothing cancels and
        // b² passes 64 bits.
        failing("reduced quotient's denominator beyond 64 bits",
                {"", "9223372036854775807", "9223372036854775806", "", "9223372036854775806", "9223372036854775807"},
                Divide, {Overflow});
        // The quotient's terms stay within 128 bits; only its denominator passes 64.
        failing("1/9200000000000000000 ÷ 9200000000000000000 1/9200000000000000000",
                {"", "1", "9200000000000000000", "9200000000000000000", "1", "9200000000000000000"}, Divide,
                {Overflow});

        // A text that is not one number from end to end; blanks at its ends are read.
        failing("1,5 in a point locale", {"1,5", "", "", "", "1", "2"}, Plus, {NotANumber});
        // Letters anywhere in a field give the not-a-number message.
        failing("letters", {"", "1", "2", "", "abc", "3"}, Plus, {NotANumber});
        // A minus inside the text, not at its start, makes it not a number.
        failing("2-3", {"", "1", "2-3", "", "1", "3"}, Times, {NotANumber});
        // An exponent marker with no digits after it is not a number.
        failing("1e without exponent digits", {"", "1", "2", "1e", "", ""}, Minus, {NotANumber});
        // A sign with no digits is not a number.
        failing("a sign alone", {"-", "1", "2", "", "", ""}, Plus, {NotANumber});
        // A second decimal point makes the text not a number.
        failing("two points", {"", "1", "2", "1.2.3", "", ""}, Divide, {NotANumber});
        // The first operand's two minuses raise no sign-rule box here: only the not-a-number
        // message is expected.
        failing("no sign-rule box before it", {"-1", "-1", "2", "", "x", ""}, Plus, {NotANumber});
        // In de_DE the point is the group separator, and a grouped number is rejected.
        failing("comma locale: a group separator", {"1.234,5", "", "", "", "1", "2"}, Plus, {NotANumber}, "de_DE");
        // A whole part or numerator with a fraction part, before any sign-rule box.
        failing("whole part 1.5", {"1.5", "1", "2", "", "", ""}, Plus, {WholeNumerator});
        // The negative whole part -2.5 is rejected for its fraction part, before the subtraction
        // is tried.
        failing("whole part -2.5", {"-2.5", "1", "2", "", "1", "2"}, Minus, {WholeNumerator});
        // Even a magnitude below 1 with a minus is rejected as not whole.
        failing("whole part -0.5", {"-0.5", "1", "2", "", "1", "2"}, Plus, {WholeNumerator});
        failing("numerator 1.5", {"", "1.5", "4", "", "1", "4"}, Plus, {WholeNumerator});
        failing("numerator -2.5", {"", "1", "4", "", "-2.5", "4"}, Times, {WholeNumerator});
        failing("second whole part 1.5 with division", {"", "1", "2", "1.5", "", ""}, Divide, {WholeNumerator});
        // The numerator and the denominator are both not whole, but only the numerator's message
        // is expected, once.
        failing("numerator 1.5 over 2.5", {"", "1.5", "2.5", "", "1", "2"}, Plus, {WholeNumerator});
        // Two minuses would raise a sign-rule box, but the non-whole numerator is the only
        // message.
        failing("two signs and a numerator -1.5", {"-1", "-1.5", "2", "", "1", "2"}, Plus, {WholeNumerator});
        // In de_DE, "1,5" is 1.5 and is rejected as not whole, whereas in C the same text is not a
        // number.
        failing("comma locale: whole part 1,5", {"1,5", "1", "2", "", "", ""}, Plus, {WholeNumerator}, "de_DE");
        // Spaces and tabs at the ends are accepted: 1 1/2 + 1/3 = 1 3/6 + 2/6 = 1 5/6.
        row("blanks around a number", {" 1 ", "1 ", " 2", "", "1", "\t3\t"}, Plus, {"1", "5", "6"});
    }
    // Checks the result fields, the messages and the sound flag; the input fields are left to
    // inputFieldsAreTidied.
    void resultIsAMixedNumberInLowestTerms()
    {
        QFETCH(QString, locale);
        QFETCH(QStringList, operands);
        QFETCH(QString, operation);
        // Sets the locale before Calculate runs, since it governs how the decimal separator and
        // the group separator in the fields are read.
        QLocale::setDefault(QLocale(locale));
        const MixedNumber::Outcome outcome = MixedNumber::Calculate(inputs(operands), operation);
        const MixedNumber::Fields& f = outcome.fields;
        // The expected list is in the order whole part, numerator, denominator.
        QTEST(QStringList({f.ResultWhole, f.ResultNumTop, f.ResultNumBottom}), "result");
        QTEST(outcome.messages, "messages");
        QTEST(outcome.playResultSound, "resultSound");
    }

    // Turns each ExactResults line into a row: six operand fields, the mapped operation, and the
    // expected text after " = ".
    void resultAgreesWithExactArithmetic_data()
    {
        QTest::addColumn<QStringList>("operands");
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QString>("result");
        // Maps the ASCII symbols in ExactResults to the strings Calculate takes. An unknown symbol
        // would give an empty QString.
        const QHash<QString, QString> operations{{"+", Plus}, {"-", Minus}, {"x", Times}, {"/", Divide}};
        // SkipEmptyParts drops the empty pieces made by the raw string's newlines just after its
        // opening and before its closing delimiter.
        for (const QString& line : QString::fromLatin1(ExactResults).split('\n', Qt::SkipEmptyParts)) {
            const QStringList sides = line.split(" = ");
            // For example, "-4 1/2048 x -1027 0/1" splits into "-4", "1/2048", "x", "-1027" and
            // "0/1", which gives the whole parts, the fractions and the operation.
            const QStringList words = sides[0].split(' ');
            const QStringList first = words[1].split('/');
            const QStringList second = words[4].split('/');
            // The left side of the equation serves as the row name, so a failing row names its
            // operands.
            QTest::newRow(qPrintable(sides[0]))
                << QStringList{words[0], first[0], first[1], words[3], second[0], second[1]}
                << operations.value(words[2]) << sides[1];
        }
    }
    // Writes the result the way ExactResults does: the whole part, then "numerator/denominator",
    // joined by a space. "0" stands for an all-empty result, and "overflow" for a result that
    // overflowed.
    void resultAgreesWithExactArithmetic()
    {
        QFETCH(QStringList, operands);
        QFETCH(QString, operation);
        const MixedNumber::Outcome outcome = MixedNumber::Calculate(inputs(operands), operation);
        const MixedNumber::Fields& f = outcome.fields;
        QStringList shown;
        // For example, fields {"", "-3", "29"} give "-3/29", and {"4108", "1027", "2048"} give
        // "4108 1027/2048".
        if (!f.ResultWhole.isEmpty())
            shown << f.ResultWhole;
        if (!f.ResultNumTop.isEmpty())
            shown << f.ResultNumTop + '/' + f.ResultNumBottom;
        if (shown.isEmpty())
            shown << "0";
        // Only a list holding exactly one Overflow message counts as an overflow. Anything else
        // must be empty, or the QCOMPARE below fails.
        const bool overflow = outcome.messages == QStringList{Overflow};
        if (!overflow)
            QCOMPARE(outcome.messages, QStringList());
        // When the result overflows, the result fields themselves are not checked.
        QTEST(overflow ? QStringLiteral("overflow") : shown.join(' '), "result");
    }

    // Describes how the six input fields read after a calculation: blanks filled in, minuses
    // moved, and numbers rewritten in whole-number form.
    void inputFieldsAreTidied_data()
    {
        QTest::addColumn<QStringList>("operands");
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QStringList>("afterwards");
        // An empty first numerator becomes "0", while the second numerator stays empty. Empty
        // denominators become "1", and whole parts stay empty.
        QTest::newRow("empty numerators and denominators")
            << QStringList{"", "", "", "", "", ""} << Plus << QStringList{"", "0", "1", "", "", "1"};
        // Zero denominators, written "0" or "0.0", become "1".
        QTest::newRow("zero denominators") << QStringList{"1", "1", "0", "1", "1", "0.0"} << Plus
                                           << QStringList{"1", "1", "1", "1", "1", "1"};
        // After the sign-rule box, the whole part keeps its minus and the numerator drops it.
        QTest::newRow("first numerator made positive by the sign rule")
            << QStringList{"-1", "-1", "2", "", "1", "4"} << Plus << QStringList{"-1", "1", "2", "", "1", "4"};
        // "-1.0" drops its minus and is also rewritten as "1".
        QTest::newRow("second numerator made positive by the sign rule")
            << QStringList{"", "1", "2", "-3", "-1.0", "4"} << Times << QStringList{"", "1", "2", "-3", "1", "4"};
        // Under the sign rule, "-0" in the numerator becomes "0", while the whole part keeps its
        // "-0".
        QTest::newRow("numerator -0 made positive by the sign rule")
            << QStringList{"-0", "-0", "2", "", "1", "2"} << Plus << QStringList{"-0", "0", "2", "", "1", "2"};
        // Its minus signs the mixed number, read again on the next click.
        QTest::newRow("numerator -0 keeps its sign") << QStringList{"2", "-0", "2", "", "1", "2"} << Plus
                                                     << QStringList{"2", "-0", "2", "", "1", "2"};
        // A numerator with a zero fraction part, "0.0", is rewritten as "0".
        QTest::newRow("numerator 0.0 reads 0") << QStringList{"", "0.0", "2", "", "1", "2"} << Plus
                                               << QStringList{"", "0", "2", "", "1", "2"};
        // A denominator carrying the operand's only minus keeps its text as typed.
        QTest::newRow("denominator -4 keeps its text") << QStringList{"", "1", "-4", "", "1", "-4"} << Plus
                                                       << QStringList{"", "1", "-4", "", "1", "-4"};
        // The first minus in the order whole part, numerator, denominator stays.
        QTest::newRow("minuses in all three fields: the whole part keeps its own")
            << QStringList{"-1", "-1", "-4", "", "1", "2"} << Plus << QStringList{"-1", "1", "4", "", "1", "2"};
        // The denominator loses its minus, and "-3.0" is also rewritten as "3".
        QTest::newRow("minuses in numerator and denominator: the numerator keeps its own")
            << QStringList{"", "1", "2", "2", "-1", "-3.0"} << Minus << QStringList{"", "1", "2", "2", "-1", "3"};
        // In each operand the whole part keeps its minus and the denominator drops it. The empty
        // second numerator stays empty.
        QTest::newRow("minuses in whole part and denominator: the whole part keeps its own")
            << QStringList{"-0", "1", "-4", "-2", "", "-5"} << Times << QStringList{"-0", "1", "4", "-2", "", "5"};
        // After the not-whole denominator error, "-2.5" becomes "2.5" but keeps its fraction part,
        // while the empty second denominator still becomes "1".
        QTest::newRow("a denominator that is not whole loses only its minus")
            << QStringList{"-1", "1", "-2.5", "", "", ""} << Plus << QStringList{"-1", "1", "2.5", "", "", "1"};
        // The numerator loses its minus even though its value overflows.
        QTest::newRow("a numerator beyond 64 bits loses its minus")
            << QStringList{"-1", "-99999999999999999999", "2", "", "", ""} << Plus
            << QStringList{"-1", "99999999999999999999", "2", "", "", "1"};
        // Blanks are filled in even after a denominator error: the empty first numerator becomes
        // "0" and the empty second denominator becomes "1".
        QTest::newRow("tidied after an input error") << QStringList{"", "", "0.5", "", "", ""} << Plus
                                                     << QStringList{"", "0", "0.5", "", "", "1"};
        // After a not-a-number error, no field is rewritten, not even the doubled minus or the
        // blanks.
        QTest::newRow("left as typed when a field is not a number")
            << QStringList{"-1", "-1", "", "", "1,5", ""} << Plus << QStringList{"-1", "-1", "", "", "1,5", ""};
        // After a not-whole numerator error, every field stays as typed, including the "0"
        // denominator.
        QTest::newRow("left as typed when a numerator is not whole")
            << QStringList{"-1", "-1.7", "", "", "", "0"} << Plus << QStringList{"-1", "-1.7", "", "", "", "0"};
        // After division by zero, the blanks are still filled in as in the first row.
        QTest::newRow("tidied after division by zero") << QStringList{"", "", "", "", "", ""} << Divide
                                                       << QStringList{"", "0", "1", "", "", "1"};
    }
    // Checks only the six input fields of the returned Fields.
    void inputFieldsAreTidied()
    {
        QFETCH(QStringList, operands);
        QFETCH(QString, operation);
        const MixedNumber::Fields f = MixedNumber::Calculate(inputs(operands), operation).fields;
        QTEST(QStringList({f.whole1, f.numtop1, f.numbottom1, f.whole2, f.numtop2, f.numbottom2}), "afterwards");
    }
};

// QTEST_MAIN supplies main() for the test class. Because the Q_OBJECT class is declared in this
// .cpp, the generated moc file has to be included at the end.
QTEST_MAIN(TestMixedNumber)
#include "tst_mixednumber.moc"
