/*
 * Turns a table of player names into one XML text asset per squad-text number. squadNames holds
 * the raw names, squadXml formats one row, and squadText joins both with the team name from
 * SquadFile::squadTeams and keeps the finished assets for the life of the program.
 * registerSquadTexts then publishes those same assets as resources. The squad-text number is the
 * index into both the names table and the team list, so it ties the whole chain together.
 */
#include "content/shell/squad_texts.h"

#include "competitions/SquadFile.h"

namespace content {

namespace {

using SquadFile::kSquadTextCount;

// Eleven names per squad-text number (the team is SquadFile::squadTeams' entry), squad place 0 (a)
// to 10 (k).
using SquadNames = std::array<const char*, 11>;

// Row n belongs to the team at index n of SquadFile::squadTeams, and nothing in the rows names
// that team. Swapping two rows, or inserting one in the middle without the same change in the team
// list, gives teams each other's players and raises no error. The order within a row matters as
// well, because it decides the element, "a" to "k", under which a name is stored.
const std::array<SquadNames, kSquadTextCount>& squadNames() {
  // The outer pair of braces belongs to std::array and the inner pair to the plain array it wraps.
  // Too many rows or names do not compile, but a short row or a missing one does: the gap is
  // filled with null pointers, which squadXml would then append to a string. Whenever
  // kSquadTextCount grows, add the full row of eleven names here.
  static const std::array<SquadNames, kSquadTextCount> table = {{
      {{"Tiago Moura", "Caio Rezende", "Davi Farias", "Rafael Brito", "Igor Pacheco", "Mateus Lobo", "Vitor Sena", "Lucas Dorneles", "Breno Vilela", "Renan Aguiar", "Wesley Quintão"}},
      {{"Santiago Ibarra", "Tomás Quiroga", "Facundo Arce", "Mauro Ledesma", "Nicolás Funes", "Gonzalo Peralta", "Lautaro Benítez", "Ramiro Ojeda", "Franco Villalba", "Julián Acosta", "Emiliano Sosa"}},
      {{"Tyler Brooks", "Jordan Hayes", "Cody Walsh", "Brandon Pierce", "Dylan Mercer", "Austin Cole", "Ryan Fletcher", "Kyle Donovan", "Shane Whitaker", "Derek Lowe", "Mason Hart"}},
      {{"Duarte Pinheiro", "Gonçalo Teixeira", "Rui Macedo", "Tiago Seabra", "Nuno Carvalhal", "Bruno Amaral", "Hugo Baptista", "Filipe Lacerda", "Diogo Serrano", "Vasco Rebelo", "André Sequeira"}},
      {{"Álvaro Cuesta", "Iker Zabala", "Pablo Montero", "Sergio Vidal", "Javier Prieto", "Rubén Gallardo", "Adrián Soler", "Mario Villar", "Óscar Bermejo", "Hugo Carrasco", "Daniel Peña"}},
      {{"Oliver Pratt", "Harry Denton", "Jack Mallory", "George Ashby", "Charlie Fenwick", "Alfie Hollis", "Freddie Crane", "Archie Tolland", "Henry Bellamy", "Louis Pembury", "Toby Winslow"}},
      {{"Lucas Morvan", "Hugo Belcourt", "Théo Garnier", "Maxime Duclos", "Antoine Ferrand", "Clément Rivet", "Baptiste Lemaire", "Julien Caradec", "Romain Vasseur", "Nathan Guérin", "Yanis Perrot"}},
      {{"Lukas Brandt", "Felix Hoffner", "Jonas Kessler", "Tim Vogelsang", "Niklas Ebert", "Leon Straub", "Moritz Albers", "Paul Reinhold", "Jannik Wendt", "Max Fuchsberger", "Elias Horn"}},
      {{"Liam Tremblay", "Noah Gagnon", "Ethan Bouchard", "Owen McAllister", "Logan Fraser", "Carter Lavoie", "Hunter Byrne", "Nolan Roy", "Cole Dufresne", "Evan Kirkland", "Connor Bissett"}},
      {{"Luka Marić", "Ivan Babić", "Marko Jurić", "Ante Kovačić", "Josip Vuković", "Mateo Perić", "Dario Grgić", "Filip Šimić", "Nikola Barišić", "Tomislav Knežević", "Karlo Pavlić"}},
      {{"Noah Bühler", "Luca Imhof", "Jan Kälin", "Simon Zbinden", "Fabio Rossetti", "Cédric Aebi", "Nico Gysin", "Marco Tanner", "Dominik Wyss", "Yannick Siegrist", "Silvan Baumli"}},
      {{"Ali Raza", "Hamza Qureshi", "Bilal Akhtar", "Usman Tariq", "Faisal Mirza", "Zain Haider", "Saad Malik", "Imran Siddiqui", "Kashif Aslam", "Danish Butt", "Omar Sheikh"}},
      {{"Arjun Nair", "Rohan Menon", "Vikram Bhatia", "Karan Sethi", "Aditya Rao", "Sandeep Pillai", "Manoj Thapa", "Rahul Desai", "Nikhil Kamath", "Pranav Iyer", "Suresh Gill"}},
      {{"Mads Kjeldsen", "Rasmus Holm", "Jonas Vestergaard", "Mikkel Dahl", "Frederik Bech", "Emil Skov", "Kasper Lund", "Anders Juhl", "Mathias Brask", "Oliver Steen", "Nikolaj Krogh"}},
      {{"Artyom Volkov", "Dmitri Sokolov", "Ilya Morozov", "Kirill Lebedev", "Maxim Orlov", "Nikita Zaitsev", "Pavel Belov", "Roman Kozlov", "Sergei Gromov", "Yuri Pankov", "Anton Frolov"}},
      {{"Diego Salcedo", "Alejandro Barajas", "Emilio Cervantes", "Héctor Galindo", "Iván Robledo", "Jorge Arriaga", "Luis Valdivia", "Omar Cisneros", "Raúl Tapia", "Samuel Orozco", "Víctor Anaya"}},
      {{"Jake Thornton", "Mitchell Rowe", "Lachlan Hendry", "Riley Cartwright", "Cooper Banks", "Harrison Lyle", "Bailey Spencer", "Nathan Doyle", "Corey Abbott", "Flynn Marsh", "Declan Pryor"}},
      {{"Fahad Al-Harbi", "Khalid Al-Otaibi", "Saud Al-Qahtani", "Turki Al-Shehri", "Nawaf Al-Dosari", "Majed Al-Anazi", "Abdulaziz Al-Ghamdi", "Yasser Al-Mutairi", "Sami Al-Zahrani", "Hattan Al-Subaie", "Rayan Al-Juhani"}},
      {{"Ahmed Kareem", "Mustafa Jabbar", "Ali Hussein", "Hussein Abbas", "Ammar Saleh", "Karrar Nadhim", "Mohanad Faleh", "Safaa Hadi", "Bashar Rasool", "Alaa Mahdi", "Zaid Tahseen"}},
      {{"Emre Yalçın", "Burak Aydın", "Mert Korkmaz", "Can Öztürk", "Kerem Şahin", "Oğuz Demirel", "Hakan Tunç", "Serkan Ekinci", "Arda Kılınç", "Onur Balcı", "Berk Erdem"}},
      {{"Haruto Sato", "Yuto Kobayashi", "Sota Nakamura", "Ren Takahashi", "Kaito Yamada", "Riku Fujimoto", "Daiki Mori", "Shota Inoue", "Takumi Hayashi", "Kenta Ishikawa", "Yuma Ogawa"}},
      {{"Arne Peeters", "Thibault Maes", "Jens Claes", "Wout Verbeke", "Maxime Dubois", "Ruben Janssens", "Lander Goossens", "Senne Wouters", "Kobe Vermeulen", "Bram De Smet", "Yorick Lambert"}},
      {{"Min-jun Park", "Ji-hoon Kim", "Seo-jun Lee", "Hyun-woo Choi", "Do-yoon Jung", "Jae-won Kang", "Tae-yang Yoon", "Sung-min Han", "Woo-jin Lim", "Dong-hyun Shin", "Joon-ho Oh"}},
      {{"Jakub Nowicki", "Kacper Zieliński", "Szymon Wójcik", "Mateusz Kaczmarek", "Bartosz Sikora", "Piotr Dudek", "Kamil Wróbel", "Michał Borkowski", "Tomasz Jabłoński", "Dawid Krawczyk", "Adrian Pawlak"}},
      {{"Andrés Solano", "Keylor Mora", "Jonathan Vargas", "Bryan Araya", "Esteban Quesada", "Joel Chaves", "Randall Salas", "Cristian Jiménez", "Allan Rojas", "Ronald Alfaro", "Yeltsin Brenes"}},
      {{"Nemanja Jovanović", "Stefan Petrović", "Dušan Nikolić", "Aleksandar Ilić", "Miloš Stanković", "Luka Đorđević", "Uroš Marković", "Filip Pavlović", "Vladimir Savić", "Marko Kostić", "Strahinja Lazić"}},
      {{"Mahmoud Fathy", "Omar Gaber", "Karim Hassan", "Tarek Samir", "Amr Hamdy", "Youssef Nabil", "Hossam Adel", "Ahmed Shawky", "Mostafa Ragab", "Ibrahim Salah", "Mohamed Zaki"}},
      {{"Reza Karimi", "Ali Ahmadi", "Mehdi Rostami", "Saeed Jafari", "Hossein Moradi", "Amir Tavakoli", "Milad Sadeghi", "Navid Kazemi", "Sina Rahimi", "Omid Farahani", "Arash Bagheri"}},
      {{"Erik Lindqvist", "Oscar Sandberg", "Viktor Ekström", "Filip Nyberg", "Anton Hedlund", "Gustav Åberg", "Hugo Lindgren", "Isak Forsberg", "Axel Wallin", "Linus Engström", "Albin Berglund"}},
      {{"Yassine Benali", "Achraf Idrissi", "Hakim Ouazzani", "Nayef Tahiri", "Sofiane Amrani", "Azzedine Lahlou", "Bilal Chraibi", "Youssef Bennani", "Amine Fassi", "Zakaria Alaoui", "Munir Kettani"}},
      {{"Daan Visser", "Bram de Wit", "Sem Bakker", "Jesse van Dijk", "Lars Mulder", "Thijs Smit", "Ruben Hendriks", "Milan Verhoef", "Stijn Bos", "Luuk Jansen", "Teun van Leeuwen"}},
      {{"André Nkoulou", "Samuel Mbida", "Junior Tchami", "Vincent Ngassa", "Olivier Ekambi", "Didier Abena", "Patrick Fouda", "Eric Ondoa", "Bruno Mvondo", "Joseph Essomba", "Christian Nlend"}},
      {{"Hernán Cabezas", "Byron Quiñónez", "Jhon Arboleda", "Pervis Estacio", "Ángel Mina", "Moisés Caicedo", "Jordy Plata", "Kevin Chalá", "Gonzalo Valencia", "Michael Preciado", "Enner Angulo"}},
      {{"Saad Al-Mannai", "Bassam Al-Kuwari", "Tarek Al-Marri", "Hassan Al-Haydos", "Abdulkarim Al-Rawi", "Karim Al-Sulaiti", "Assim Al-Hajri", "Mohammed Al-Naimi", "Akram Al-Khater", "Almoez Al-Obaidly", "Yusuf Al-Ansari"}},
      {{"Kwame Mensah", "Kofi Boateng", "Yaw Asamoah", "Emmanuel Owusu", "Daniel Amartey", "Thomas Appiah", "Isaac Ofori", "Kwabena Acheampong", "Samuel Adjei", "Richard Tetteh", "Felix Danso"}},
  }};
  return table;
}

}  // namespace

namespace {
// Writes the names in order as the children of the "Player" root, so the name at index 2 becomes
// the element "c" and the one at index 10 the element "k". The names go in as they stand, without
// escaping, so a name in the table must not contain an ampersand or a less-than sign. The declared
// encoding is UTF-8, so the accented names rely on this source file being stored and compiled as
// UTF-8.
std::string squadXml(const SquadNames& names) {
  // The position of a letter is the squad place. The string has exactly the eleven letters that
  // the loop below walks through, and the same letter opens and closes an element.
  static const char kLetters[] = "abcdefghijk";
  std::string xml = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Player>\n";
  for (int i = 0; i < 11; ++i) {
    xml += "  <";
    xml += kLetters[i];
    xml += '>';
    xml += names[i];
    xml += "</";
    xml += kLetters[i];
    xml += ">\n";
  }
  xml += "</Player>\n";
  return xml;
}
}  // namespace

// Each call for the same number hands out the same shared, read-only asset, so callers may keep it
// and nobody can change the text for the others.
std::shared_ptr<const host::TextAsset> squadText(int number) {
  // The lambda runs once, on the first call, and builds the complete set whatever number was asked
  // for. Later calls only index the array. C++ guards the initialisation of a local static, so two
  // threads making the first call still get one set.
  static const std::array<std::shared_ptr<const host::TextAsset>, kSquadTextCount> texts = [] {
    std::array<std::shared_ptr<const host::TextAsset>, kSquadTextCount> out;
    for (int i = 0; i < kSquadTextCount; ++i) {
      // Named after the team without blanks.
      std::string asset;
      // Only the space character is dropped; other characters and the case stay, so a team called
      // "North Island" would give "NorthIsland". Code that looks up the resource has to shorten
      // the team name in the same way.
      for (char c : SquadFile::squadTeams()[i])
        if (c != ' ') asset += c;
      // The asset is const from the start, so its name and its text both have to be ready at this
      // point.
      out[i] = std::make_shared<const host::TextAsset>(host::TextAsset{std::move(asset), squadXml(squadNames()[i])});
    }
    return out;
  }();
  // Checked before indexing, since a negative or too large number would read outside the array.
  if (number < 0 || number >= kSquadTextCount) return nullptr;
  return texts[number];
}

// The loop stays within the valid numbers, so squadText does not return nullptr here and t can be
// used unchecked. Two teams whose names differ only in spaces would end up with the same path.
void registerSquadTexts() {
  for (int i = 0; i < kSquadTextCount; ++i) {
    auto t = squadText(i);
    host::Resources::Register<host::TextAsset>("Squads/" + t->name, t);
  }
}

}  // namespace content
