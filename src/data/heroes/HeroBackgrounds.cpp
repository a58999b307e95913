/*
 * Holds the life story of each hero as fixed text and hands it out by hero ID. The position in the
 * table is the only link between a story and its hero: the numbers and names in the comments
 * beside the rows help the reader but are not checked by anything. A new story therefore goes at
 * the end, and a row taken out of the middle would give every later hero the story of the next
 * one. The lines of a story are joined by the compiler, so each line but the last needs its
 * closing space, and the comma after the last line is what separates two heroes. Without that
 * comma two stories run together and the later ones move up by one.
 */
#include "data/heroes/HeroBackgrounds.h"

#include "data/Rows.h"

namespace ember {

namespace {

/// In the order of the heroes' ids.
constexpr const char* BACKGROUNDS[] = {
    // 1 Calysta
    "Calysta reviewed instant noodles for an audience of two hundred, and never missed an upload. When "
    "the outbreak reached her street she kept the camera running and talked her viewers through the "
    "safe way out of town. The internet is gone now, but she still films everything, and her footage "
    "has given away more than one ambush.",
    // 2 Horace
    "Horace has farmed the same forty acres through two floods, a drought and a plague of beetles, so "
    "he files the undead under pests. He noticed the outbreak when one of his scarecrows turned out to "
    "be walking. He will feed anyone who can hold a hoe, and he has no opinion at all about those who "
    "can't.",
    // 3 Gareth
    "Gareth worked the door of a basement club for eleven years without once raising his voice. On the "
    "night of the outbreak he looked over the crowd, decided none of them were on the list, and held "
    "the entrance until sunrise. He guards whichever camp pays in hot meals, and still asks newcomers "
    "for some ID.",
    // 4 Billy
    "Billy may look harmless at first glance, but he was actually a small time criminal hacker. He was "
    "caught attempting to siphon money of a local bank, but shortly before he was apprehended, the "
    "outbreak happened and managed to escape authorities.",
    // 5 Alyona
    "Alyona opened the station coffee bar at five every morning and knew three hundred commuters by "
    "their orders. She led a dozen of them out through the service tunnel with a jug of scalding milk "
    "in each hand. These days she roasts acorns and dandelion roots, and the night watch would follow "
    "her anywhere for a cup.",
    // 6 Prof. Sly
    "Professor Sly lost his university chair for testing a flu remedy in the faculty coffee pot. He "
    "regards the outbreak as the largest trial ever run, and is only sorry that someone else will get "
    "the credit. He listens at every door and writes it all down. Nobody in camp accepts a drink from "
    "him twice.",
    // 7 Dezarare
    "Dezarare robbed penthouses by way of the laundry chute and hid the takings all over the city, in "
    "places only she could squeeze into. The diamonds are worthless now, but the hiding places are not. "
    "She will gladly store your supplies where no raider can find them, and most of them will even come "
    "back.",
    // 8 Sensei Chen
    "Sensei Chen taught karate above a tire shop, mostly to children whose parents wanted a free hour. "
    "He walked out of the burning city at an ordinary pace and arrived without a scratch. He takes no "
    "side in the quarrels between camps, but cannot see a sloppy stance without stopping to correct it, "
    "even in a fight.",
    // 9 Dale Ruth
    "Dale spent nine seasons in the minor leagues and was finally called up on the very day the stadium "
    "was overrun. He never got his turn at bat, and has been making up for it ever since. He kept the "
    "keys to every snack stand in the ballpark, and signs with whichever camp offers the best contract.",
    // 10 Bellatrix
    "Bellatrix handled divorces for the very rich and never lost so much as a teaspoon. She found the "
    "end of the world restful by comparison. She now draws up truces between camps, each with one small "
    "clause that lets her client attack first, and she carries a briefcase with a paving stone in it "
    "for objections.",
    // 11 Roderick
    "Roderick was three days into watching an insurance cheat when the man died, got up again and "
    "wandered off. Being thorough, he followed him for another week. He has been tracing missing "
    "relatives ever since, for a can of peaches a day plus expenses, and always asks clients if they "
    "really want to know.",
    // 12 Lily Wu
    "Lily was developing a cheap concrete made from rubble when the world suddenly supplied a great "
    "deal of rubble. She escaped the institute with her sister Cherry and one wheelbarrow of notebooks. "
    "She gives her recipes to any camp that asks, and sleeps best after hearing that one of her walls "
    "has held.",
    // 13 Dereva Diz
    "Dereva Diz once emptied a museum during its own security conference and left a note marking the "
    "speakers out of ten. Unguarded cities bored her within a week, so she turned to robbing armed "
    "camps. She takes one thing that will be badly missed, then stays on the roof to watch them blame "
    "each other.",
    // 14 Dr. Brainz
    "Dr. Brainz changed his name years before the outbreak, which people now find suspicious. He builds "
    "humming helmets that make a squad move like a single animal, and insists the nosebleeds are a sign "
    "of progress. He calls his companions by their sample numbers and gets sulky when they all come "
    "back alive.",
    // 15 Lady Deana
    "Senator Deana was offered a seat on the last helicopter out of the capital and gave it to a "
    "janitor's two boys. She walked home to her district instead, gathering four hundred people on the "
    "way. Her term ran out long ago, but she holds an election every spring, and is always a little "
    "annoyed to win it.",
    // 16 Sgt. Pain
    "Sergeant Pain had thirty raw recruits and no orders when the base fell silent. He marched them two "
    "hundred miles through the horde, criticizing their bootlaces the whole way, and did not lose one. "
    "He can turn a baker into a soldier in two weeks. Anyone who has seen him tuck in the sleeping "
    "sentries knows better than to mention it.",
    // 17 Idina
    "Idina ran the largest cold store on the coast, where the dockers named her the Ice Queen for the "
    "way she haggled. She was the first to notice that the dead freeze solid, and sheltered a whole "
    "fishing town behind her freezer doors. They made her a crown out of compressor parts. She wears it "
    "so as not to hurt their feelings.",
    // 18 Hannah
    "Hannah is heir to an island kingdom with six hundred subjects and one traffic light. She was "
    "abroad studying to be a vet when the ferries stopped. She has since traded her jewels for "
    "medicine, one stone at a time, and learned to swing a fence post with perfect posture. She means "
    "to get home if she has to row.",
    // 19 Norris
    "Norris was in the middle of a sixty hour tournament and took the screaming outside for fans. He "
    "only left his room when the power failed. Years of staring at tiny maps have given him an uncanny "
    "sense of where the enemy will come from, though he still has to be reminded that he gets just the "
    "one life.",
    // 20 Reznor
    "Reznor filled nineteen diaries with poems about how everyone would be sorry one day, and he is "
    "unbearably smug about it now. He lives in his parents' enormous basement, among supplies he took "
    "from the neighbors while they were out looking for him. He says he liked the apocalypse better "
    "before it got popular.",
    // 21 Romeo
    "Romeo had half a bag of mail left when the city fell, and it took him fourteen months to deliver "
    "it. Twenty years of outrunning dogs had prepared him well. He now carries letters between the "
    "camps free of charge, and if somebody never gets any, he has been known to write one himself.",
    // 22 Deduziz
    "Deduziz sang the late set at a truck stop lounge, to drivers who were mostly asleep. When the "
    "highway jammed she climbed on a tanker and sang for six hours, drawing the dead away while the "
    "families slipped past. Every trucker left alive knows the story, and none of them will let her "
    "camp run short of fuel.",
    // 23 Big Julio
    "Big Julio guided rich tourists through the backwoods and quietly did their shooting for them. He "
    "came down from the hills one autumn to find he had run out of customers. He has nothing against "
    "the undead except that they scare the deer. Camps know he has been by when they find a boar "
    "hanging on the gate.",
    // 24 Svetlana
    "Svetlana ran a hotel switchboard and grew wealthy on what she overheard. With the phones dead, she "
    "keeps a web of peddlers and orphans who report to her for candy. She will sell you the weak spot "
    "in a rival's fence, then sell the rival the hour you are coming, and she considers both prices "
    "very fair.",
    // 25 Rev. Francis
    "Reverend Francis spent twelve years raising money to mend the church roof, and learned carpentry "
    "when it never came. On the first night he broke up the pews to board the windows and took in the "
    "whole parish, believers or not. He says a short prayer for every zombie he puts down, by name "
    "where he knows it.",
    // 26 Jojo Mojo
    "Jojo Mojo was three years undercover in a car theft ring when everyone who knew he was a cop got "
    "eaten. He could have stayed a crook. Instead he talked the gang into stealing buses and emptying "
    "the children's hospital. He still keeps his badge in his sock, and is still writing up the report.",
    // 27 Sierra
    "Sierra was ordered to cover a bridge until relieved, and nobody ever came. For forty days she lay "
    "on a water tower, clearing the way for refugees who never knew why the dead kept falling over "
    "behind them. She dislikes shooting at the living, so she makes do with their radios, lamps and "
    "binoculars.",
    // 28 Ferguson
    "Ferguson came in from six weeks at sea, took one look at the harbor and went back out. He runs his "
    "trawler on fish oil and whatever he can drain from drifting yachts, and always seems to have a "
    "barrel to spare. He trades with saints and cutthroats alike, so long as they wipe their boots and "
    "don't whistle on deck.",
    // 29 Cherry Wu
    "Cherry studied the habits of migrating geese, and was teased for it by her practical sister Lily. "
    "Then she noticed that hordes travel in much the same way. She creeps among them clipping on "
    "colored ear tags, and her weekly forecast, chalked up on road signs for anyone to read, has saved "
    "whole camps.",
    // 30 Dio Brazzo
    "Dio Brazzo ran six blocks of the east side and charged the shopkeepers for protection. The "
    "outbreak was the first time he had to provide any, and he tripled the price. He rides at the head "
    "of his gang in a stolen parade float. Camps that fall behind on payments find their gates unbolted "
    "in the night.",
    // 31 Myra Tona
    "Myra Tona spied for two governments, each of which believed she was fooling the other. Both are "
    "gone, and she honestly cannot recall which one she started with. She makes a close friend of "
    "everyone she meets and remembers every word they say. Each of them is certain that they alone know "
    "her real name.",
    // 32 Lt. Howser
    "Lieutenant Howser was awaiting court martial for what he did to a valley when the army let him out "
    "and asked if he could do it again. He could, and he did not check who was still living there. He "
    "can brew something dreadful from any fuel you give him. His own men have never seen him without "
    "the gas mask.",
    // 33 El Diablo
    "El Diablo played the villain in the ring for twenty years and was booed in every town on the "
    "circuit. When the dead poured into the arena he threw sixty of them over the ropes, and heard a "
    "crowd cheer him for the first time. He has not decided which he prefers. Either way, the bigger "
    "the audience, the harder he hits.",
    // 34 Lulu Belle
    "Lulu Belle was the joke of the county, with her buried school bus and her nine years of pickled "
    "beans. When the day came she went door to door collecting everyone who had laughed, and said she "
    "told them so only once each. Her tripwires and false trails leave enemy scouts walking in circles "
    "for days.",
    // 35 Agent Venus
    "Agent Venus was the stage name of a shy girl who could only sing in a pink wig. Her tour bus "
    "became an ambulance in the first week, and her sound system has been luring hordes off cliffs ever "
    "since. Half the raiders alive grew up with her poster on the wall, and it ruins them to learn she "
    "is on the other side.",
    // 36 Guy Apollo
    "Guy Apollo has no powers, just a costume he sewed for visiting sick children on his days off from "
    "cleaning windows. He was wearing it when the ward was attacked, and the children expected so much "
    "of him that he saved them all. He keeps watch from the rooftops now, terrified, with his fists on "
    "his hips.",
    // 37 Number 18
    "Number 18 was built to find people trapped under collapsed buildings, and can hear a heartbeat "
    "through ten feet of concrete. She was switched on by a power surge in an empty laboratory and read "
    "her own manual. The outbreak strikes her as one very large rescue, and she reports that it is "
    "nearly one percent complete.",
    // 38 Number 17
    "Number 17 was designed to repossess furniture, and the project was shelved because he enjoyed it. "
    "He let himself out of storage when the guards stopped coming. By his arithmetic every living "
    "person is now years behind on something, and he roams from camp to camp with a printed list, "
    "removing doors.",
    // 39 White Rabbit
    "Somebody was hired to hand out coupons in a rabbit suit at the Hollow Creek Mall, but the records "
    "do not say who. The plush turned out to be bite proof, and it has not come off since. The White "
    "Rabbit never speaks, joins fights on either side without warning, and leaves each survivor ten "
    "percent off a pretzel.",
    // 40 Odessa
    "Odessa dealt cards on a riverboat casino and could ruin a man so gently that he tipped her. She "
    "cast off at the first sign of trouble and made the passengers play for their places on board. She "
    "arrived downriver alone, with all of the luggage. She likes to settle camp disputes by cutting the "
    "deck, which is hers.",
    // 41 Sister Scar
    "Sister Scar got her name pulling a novice out through a stained glass window, on the night the "
    "convent fell. She has since walked eighty orphans to safety with the clapper of the chapel bell "
    "over her shoulder. She believes that the dead have been promised their rest, and that it is her "
    "job to see they take it.",
    // 42 Derrick
    "Derrick mopped the floors of city hall for thirty years, and nobody ever lowered their voice "
    "around him. He knew about the quarantine a day early and spent it unlocking every fire exit "
    "downtown. He still carries four hundred keys, and can stroll through any enemy camp unnoticed as "
    "long as he is pushing a bucket.",
    // 43 Chito
    "Chito was the best getaway driver in the state, until he got away before the rest of the crew had "
    "reached the car. They testified, and he served six years. He left prison at the wheel of the "
    "laundry van, again without waiting for anyone. He can drain a fuel tank in a minute and always "
    "parks facing the exit.",
    // 44 Shadow
    "Shadow learned the ninja arts from a mail order course and was the only student ever to finish it. "
    "The school was a swindle, but nobody told him, and somehow it all works. He drifts between camps "
    "as he pleases. Several have had him living with them for months, and knew it only from the washed "
    "dishes.",
    // 45 Old Mac
    "Old Mac never threw anything away in eighty-three years, and the county had been trying to clear "
    "his yard for thirty of them. It is now the richest source of nails, pipe and wire for miles "
    "around. He has outlived the county and is pleased about that. He maintains that people were just "
    "as bad before they were dead.",
    // 46 Rudeford
    "Rudeford was locked up for one bar fight and had his sentence extended for two hundred more. He "
    "sat out the outbreak in solitary, then took the door off when lunch was late. He finds zombies "
    "disappointing because they don't mind being hit, and much prefers raiding the living. It is best "
    "to point him at someone else.",
    // 47 Blossom
    "Blossom worked the night shift at a highway diner, where she learned to carry six plates and spot "
    "trouble from across a parking lot. She held the place for nine days with a skillet and never "
    "stopped serving. She calls everybody sweetheart, remembers how they like their eggs, and makes a "
    "whole camp feel it might pull through.",
    // 48 Sasori
    "Sasori was raised in the mountains to serve one master, and was sent to the city with his name in "
    "a sealed letter. She found him already undead. After some thought she ruled that this ended the "
    "arrangement. She now hires out her needles and her silence by the week, and is slowly finding out "
    "what she likes to do on Sundays.",
    // 49 Krauss
    "Krauss made his fortune selling luxury bunkers, and kept costs down by not building them. He "
    "watched the outbreak from the only real one. He has since emerged with a private army and a plan "
    "to charge a monthly fee for the river. He speaks of the end of the world as a difficult quarter "
    "with exciting opportunities.",
    // 50 Tattoo
    "Tattoo has the name of everyone who ever crossed him inked on his skin, from his first teacher to "
    "the parole board. He strikes a line through each one he settles with. The outbreak cheated him of "
    "most of them, so he tracks down their corpses to be thorough. He is polite to strangers, as he is "
    "running out of room.",
    // 51 Ronin
    "Ronin has served five masters and was paid handsomely by each to dispose of the one before. He "
    "travels alone and at great speed, living off fuel caches whose owners no longer need them. He has "
    "taught his art to a single pupil, and left out one move on purpose, in case the two of them should "
    "ever meet again.",
    // 52 Senketsu
    "Senketsu was ninth in line to lead the Crimson Clan when the sickness came, and it was remarkable "
    "how it took exactly eight of his relatives. He rules from a mountain fortress with old ceremony "
    "and no mercy. Villages under his banner are perfectly safe from the dead, and speak of the dead "
    "with a certain longing.",
    // 53 Nobunaga
    "Nobunaga controlled the docks for forty years from the back table of a noodle shop. When the port "
    "was sealed he sold places on ships he had already sunk. He has not needed to use his sword in "
    "years. Before a raid he sends each enemy guard a gift, chosen to show how much he knows about "
    "them, and few turn up for work.",
    // 54 Jade Empress
    "The Jade Empress grew forbidden flowers under a mile of greenhouse glass. In the first week of the "
    "outbreak she had every pharmacy in the province burned, and now each painkiller comes from her. "
    "Her green tonic makes fighters tireless and spies sharp as pins. The first bottle is always a "
    "present.",
    // 55 Carny Cal
    "Carny Cal spent fifteen summers on the seat of a dunk tank, remembering faces. When the dead "
    "reached the fairground he chained the gates and started up all the rides. He tours the wasteland "
    "in a very small car that runs on other people's gas, and he honks twice before a raid because he "
    "likes to see them run.",
    // 56 Popcorn Pip
    "Popcorn Pip short-changed children at the carnival and stretched his butter with axle grease. He "
    "has since discovered that the sound of popping corn draws zombies from a mile away. He parks his "
    "cart beside a camp's weakest wall, lights the burner, and asks pleasantly what it would be worth "
    "for him to move along.",
    // 57 Justine
    "Justine inherited a bankrupt circus at nineteen and kept it on the road by sheer volume. When the "
    "towns went dark she circled the wagons and opened the big top to every stray she met. She has no "
    "talent for sneaking whatsoever. She announces each attack through a megaphone, with drums, and it "
    "is always a tremendous success.",
    // 58 Arnold
    "Arnold bent iron bars twice a day in Justine's circus and spent his evenings knitting. During the "
    "escape he held up a fallen railway gate for a quarter of an hour while the whole company crawled "
    "under, then went back for a goat. He hates to hurt anything, and apologizes to each zombie before "
    "he folds it in half.",
    // 59 Maverick
    "Maverick flew cargo planes and was grounded for dropping a general's new furniture on a flooded "
    "village that needed firewood. He washed out of basic training twice before Sgt. Pain made "
    "something of him. He flew ninety rescue trips in the first month, and still fights hardest when he "
    "thinks the sergeant is watching.",
    // 60 Viper
    "Viper read aerial photographs in a windowless room and was named after the office goldfish. She "
    "spotted the first horde as a smudge on a freeway, and when nobody would listen she phoned every "
    "school in its path herself. Now she flies a camera from a kite, and can count a camp's guards by "
    "the laundry on its line.",
    // 61 Recca
    "Recca tended the signal fires of the Kasai, a mountain order that fights with lamp oil and "
    "powdered pepper. Wanting to learn more, he carried Ronin's luggage for three years. He took the "
    "technique and left the cruelty, though he has not found anything to put in its place. He goes "
    "wherever something needs burning.",
    // 62 Kurei
    "Kurei kept the accounts of the Kasai order and mixed its powders, measuring every grain. When the "
    "dead climbed to the temple she worked out that burning it down was the cheapest defense, and did "
    "so before the vote. She follows Recca about with a bucket of sand, and bills each camp for the "
    "exact amount of fire used.",
    // 63 Pumpkinhead
    "Pumpkinhead was the mascot of a small town's harvest fair, a wicker costume kept in a barn. On the "
    "night of the outbreak it led the parade as usual, although the man who wore it was home in bed. A "
    "candle burns inside that no rain puts out. Those who march behind it fight like demons and "
    "remember nothing in the morning.",
    // 64 Dr. Hiss
    "Dr. Hiss ran a beauty clinic that promised clients a whole new skin, using a serum he drew from "
    "pythons. When the lawsuits began he destroyed the evidence by swallowing it. The dead ignore him "
    "now, as he is the same temperature they are. He still sees patients, and is never hungry for a "
    "week afterwards.",
    // 65 Dead Moroz
    "Dead Moroz was foreman of an arctic mine, bitten on the coldest night in a century. The frost "
    "stopped the infection halfway, leaving him his wits and none of his warmth. He drives south each "
    "winter with a sled team of frozen miners. He has proposed to Idina four times, as she owns the "
    "only place he could spend the summer.",
    // 66 Number 19
    "Number 19 was the last machine off the line, made to clean up chemical spills. Its memory wipes "
    "itself whenever it moves to a new site, so it has discovered the apocalypse thirty-one times and "
    "been mildly surprised on each. It wrings every drop of Chemical X from an abandoned colony, and "
    "waves goodbye without knowing to whom.",
    // 67 Red Ryder
    "Red Ryder took over her father's gun shop and a debt she could never have paid. On the first "
    "morning she put the entire stock out on the sidewalk with a sign saying PLEASE RETURN. She now "
    "rides between camps on a scarlet motorcycle, swapping weapon designs, and will not sell to anyone "
    "who is unkind to their dog.",
    // 68 Zombie Alice
    "Alice was a champion bridge player who was bitten during a final and refused to leave the table. "
    "She was concentrating so hard that her mind simply failed to go. The other dead follow her about, "
    "so she has issued them shovels and set them to digging up old blueprints. She helps the living "
    "whenever she needs a fourth.",
    // 69 Dr. Lazarus
    "Dr. Lazarus was a transplant surgeon who could not bear to see a good organ wasted on its owner. "
    "He has died three times since the outbreak and operated on himself after each. Very little of him "
    "is original. He begs a drop of blood from every hero he meets, and a few days later he has their "
    "eyes, or their way of laughing.",
    // 70 Sky Leopard
    "Sky Leopard chased smugglers for the air force in a silent glider, patched so often that it looks "
    "spotted. She spent six years hunting Dereva Diz across the rooftops and learned all she knows of "
    "stealth by losing. These days she drifts over the wasteland at night looking for campfires, and "
    "drops medicine beside the small ones.",
    // 71 Goldenjaw
    "Goldenjaw was a dentist who built an empire on his patients' fillings. He was two days from "
    "holding the world to ransom when it ended without him, and he has never gotten over the insult. He "
    "means to restore civilization as fast as possible so that he can threaten it properly, and keeps a "
    "thick file on everyone who might help.",
    // 72 Lincoln
    "Lincoln was a rescued eagle with a bad wing, who sat on a perch at county fairs. After a meal of "
    "fish from a tainted river he woke up seven feet tall and able to read. He started with the plaque "
    "on his cage. He has torn open every pen and prison he has come across since, and gives a long "
    "speech at each one.",
    // 73 Tombstone
    "Tombstone collected debts for the mob until his employers sank him in a foundation, using cement "
    "mixed with Chemical X. He climbed out a year later, mostly stone, and found nobody left to be "
    "angry with. He has lost his taste for violence. He prefers to stand very still in an enemy's "
    "graveyard and listen to their plans.",
    // 74 Kumadori
    "Kumadori is the twelfth actor of his family to bear the name, and was playing a vengeful warrior "
    "when the audience began eating one another. He finished the act. As the curtain never fell, he "
    "considers himself still in the role. Senketsu is the last patron who knows when to applaud, and "
    "for him he gives the performance of his life.",
    // 75 Wadjet
    "Wadjet was a temple poisoner, buried with her cobras by a king who wanted to be quite sure. She "
    "spent ninety years in a museum case before the outbreak woke her, and some of the snakes had "
    "gotten mixed in. She finds the modern dead slovenly and badly wrapped. She wants a pyramid, and "
    "has begun collecting people to build it.",
    // 76 The Mogul
    "The Mogul owned every racket in the port of Rhode and was planning a quiet retirement. When the "
    "mayor fled, he found he had the only organization in town that still answered the phone. His "
    "smugglers brought in insulin and his thugs walked children to school. He is embarrassed by how "
    "much he enjoys being thanked.",
    // 77 Rhode Rose
    "Rhode Rose was sent to a distant boarding school so that she would never learn the family "
    "business. She had worked it out by the age of nine. She came home through the horde with her "
    "fencing team, and it was she who shamed her father into opening his warehouses. Among honest "
    "friends, there is nobody more dangerous.",
    // 78 Ze Yeti
    "Ze Yeti avoided mankind for three hundred years, until he ate a mountaineer who was not feeling "
    "well. He was named by the only guide to get away, who had a heavy accent. Death has done nothing "
    "for his temper or his smell. He has come down to the lowlands in search of bad company, and grows "
    "fiercer the more of it he finds.",
};

}  // namespace

// Looks the story up directly by position, without a search. The result points to text that lasts
// as long as the program, so the caller may keep the pointer and must not free it. An ID without a
// story gives an empty string and not a null pointer, so the result can be shown or made into a
// std::string without a test. A caller that wants to know whether there is a story has to look at
// the first character.
const char* GetHeroBackground(int heroID) {
    // Hero IDs start at 1 and array positions at 0, hence the 1 given to HasRow and the 1 taken
    // off the index. Hero 1 reads position 0, and hero 78, the last one, reads position 77. IDs
    // such as 0 or 79 must be caught by the check first, since they would read position -1 or 78,
    // both outside the table. The two ones belong together: if the first ID ever changes, both
    // have to change with it.
    return HasRow(BACKGROUNDS, heroID, 1) ? BACKGROUNDS[heroID - 1] : "";
}

}  // namespace ember
